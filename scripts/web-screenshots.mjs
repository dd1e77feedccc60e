// Pictures of the web page for the guide: after "=" with 50 V, at a desktop's and a phone's width,
// light and dark, Russian and English, and the divider designer. Usage, after make web:
//   node scripts/web-screenshots.mjs [FOLDER]   (docs/ unless given)

import { join, resolve } from 'node:path';
import { Launch, OpenPage, Serve } from '../tests/web/support.mjs';

const folder = resolve(process.argv[2] || 'docs');
const server = await Serve();
const browser = await Launch();
try {
  const shots = [
    ['web-desktop.png', { width: 1280, height: 900 }, 'light', ''],
    ['web-phone.png', { width: 390, height: 844 }, 'light', ''],
    ['web-dark-desktop.png', { width: 1280, height: 900 }, 'dark', ''],
    ['web-dark-phone.png', { width: 390, height: 844 }, 'dark', ''],
    ['web-en-desktop.png', { width: 1280, height: 900 }, 'light', '?lang=en'],
    ['web-en-phone.png', { width: 390, height: 844 }, 'dark', '?lang=en'],
  ];
  for (const [name, size, colorScheme, path] of shots) {
    const { context, page } = await OpenPage(browser, server.url, { ...size, colorScheme, path });
    await page.click('#Button2');
    await page.evaluate(() => window.scrollTo(0, 0));
    await page.screenshot({ path: join(folder, name), fullPage: size.width > 400 });
    if (name === 'web-desktop.png' || name === 'web-dark-phone.png') {
      await page.click('#DesignDividerButton');
      await page.screenshot({ path: join(folder, name.replace('.png', '-divider.png')) });
    }
    await context.close();
  }
} finally {
  await browser.close();
  await server.close();
}
