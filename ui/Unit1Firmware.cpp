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
    // In the order of TOptionBox.
    const std::pair<QCheckBox*, bool> boxes[] = {
        {nullptr, true},
        {CheckBox1, fields.BlinkOn},
        {CheckBox2, fields.SmoothOn},
        {CheckBox3, fields.JumpOn},
        {CheckBox4, fields.StepOn},
    };
    for (const auto& [box, on] : boxes)
        if (box)
            box->setChecked(on);
    for (const TFieldFacts& field : FieldTable) {
        const bool on = boxes[static_cast<std::size_t>(field.Box)].second;
        SetField(field, fields.Input);
        if (field.Box != obNone)
            FieldControls[static_cast<std::size_t>(field.Key)]->setEnabled(on);
    }
    Label8->setEnabled(fields.BlinkOn);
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
