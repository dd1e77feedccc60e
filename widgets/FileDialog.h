#pragma once

#include "AppDialogs.h"

#include <QtGlobal>

#include <memory>

class QFileDialog;

enum TFileDialogMode
{
    fdSave,
    fdOpen
};

// The file dialog the real seam shows, built but not shown. Qt's own dialog, the sizes, types and
// dates of its list in Russian, is given a size at which its columns read whole; a save asks
// before replacing a file (unless the request has no filter) in a box with plain buttons.
std::unique_ptr<QFileDialog> BuildFileDialog(QWidget* parent, const TFileRequest& request,
                                             TFileDialogMode mode);

// A file's size as the dialog's list writes it, in Russian: "165 байт", "2 байта", "52,3 КиБ".
// Qt's own Russian locale data lacks the binary units' Russian names and the plural of "байт".
QString FileSizeText(qint64 bytes);
