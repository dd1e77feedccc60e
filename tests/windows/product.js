// Prints what Windows Installer itself tells "Programs and Features" of the product named
// Marvesto, "name=value" a line. Run with: wine cscript //nologo product.js
var installer = WScript.CreateObject("WindowsInstaller.Installer");
for (var i = 0; i < installer.Products.Count; i++) {
  var code = installer.Products.Item(i);
  if (installer.ProductInfo(code, "ProductName") != "Marvesto") continue;
  WScript.Echo("ProductCode=" + code);
  var names = ["VersionString", "Publisher", "ProductIcon", "InstallLocation"];
  for (var n = 0; n < names.length; n++) WScript.Echo(names[n] + "=" + installer.ProductInfo(code, names[n]));
}
