// A block read back from a file, picked in the firmware file group, dropped on the window or
// named on the command line, fills the fields and is calculated.

#include "AppDialogs.h"
#include "FirmwareFileGroup.h"
#include "MaskEdit.h"
#include "ParamBlock.h"
#include "SpinEdit.h"
#include "StdText.h"
#include "Unit1.h"

#include <QCheckBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QUrl>

#include <optional>

void TForm1::ShowLoadedBlock(const TBlockFields& fields)
{
    ShowFields(fields);
    // Unless "=" gives this formula for the field's voltage, the caption's values were for
    // another block.
    m_loadedFormula = ReadFormula();
    if (PresetFormula() != m_loadedFormula) {
        ShowResistorCaption(QString::fromUtf8(InitialResistorCaption));
        m_preset.reset(); // its notes went with its caption
    }
    Button1Click();
    if (fields.RoundingErased)
        ShowMessageBox(tr("Ячейки 16–23 в файле стёрты (FF), как у прошивки 4 версии на PIC16F676. "
                          "Округление оставлено выключенным."));
}

// The values go in as the option switches would leave them; setting a box's state runs no handler.
void TForm1::ShowFields(const TBlockFields& fields)
{
    const TCalcInput& in = fields.Input;
    SpinEdits[1]->setValue(in.Multiplier);
    SpinEdits[2]->setValue(in.Divisor);
    SpinEdits[3]->setValue(in.Offset);
    SpinEdits[4]->setValue(in.UpdateCycles);

    CheckBox1->setChecked(fields.BlinkOn);
    SpinEdits[5]->setValue(in.BlinkLow);
    SpinEdits[6]->setValue(in.BlinkHigh);
    SpinEdits[5]->setEnabled(fields.BlinkOn);
    SpinEdits[6]->setEnabled(fields.BlinkOn);
    Label8->setEnabled(fields.BlinkOn);

    CheckBox2->setChecked(fields.SmoothOn);
    MaskEdit1->SetMaskedText(FromStd(in.SmoothText));
    MaskEdit1->setEnabled(fields.SmoothOn);

    CheckBox3->setChecked(fields.JumpOn);
    MaskEdit2->SetMaskedText(FromStd(in.JumpSmoothText));
    SpinEdits[7]->setValue(in.JumpThreshold);
    MaskEdit2->setEnabled(fields.JumpOn);
    SpinEdits[7]->setEnabled(fields.JumpOn);

    CheckBox4->setChecked(fields.StepOn);
    MaskEdit4->SetMaskedText(FromStd(in.StepText));
    MaskEdit4->setEnabled(fields.StepOn);
}

// A file dropped anywhere on the window is loaded; the text fields leave such drops to it
// instead of pasting the file's address into themselves.
void TForm1::AcceptFileDrops()
{
    setAcceptDrops(true);
    for (QLineEdit* edit : findChildren<QLineEdit*>())
        edit->setAcceptDrops(false);
    for (TSpinEdit* spin : findChildren<TSpinEdit*>())
        spin->setAcceptDrops(false);
}

namespace {

QString DroppedFile(const QMimeData* mime)
{
    const QList<QUrl> urls = mime ? mime->urls() : QList<QUrl>();
    return urls.size() == 1 && urls.front().isLocalFile() ? urls.front().toLocalFile() : QString();
}

} // namespace

void TForm1::dragEnterEvent(QDragEnterEvent* event)
{
    if (!DroppedFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void TForm1::dropEvent(QDropEvent* event)
{
    const QString fileName = DroppedFile(event->mimeData());
    if (fileName.isEmpty())
        return;
    event->acceptProposedAction();
    FirmwareFileGroup->Load(fileName);
}
