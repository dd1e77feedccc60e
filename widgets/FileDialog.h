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
// dates of its list in the program's language, is given a size at which its columns read whole; a save asks
// before replacing a file (unless the request has no filter) in a box with plain buttons, or
// where the system shows its own dialog, in the system's question alone. It opens where
// StartPath() says, and what Qt writes of it into the settings every Qt program shares is taken
// back once the dialog is gone.
std::unique_ptr<QFileDialog> BuildFileDialog(QWidget* parent, const TFileRequest& request,
                                             TFileDialogMode mode);

// Where a file dialog opens: a proposed path that names a folder stays; a bare name, or none, goes
// into the folder a file was last chosen in (see RememberFolder), else into the user's documents,
// never the program's own folder.
QString StartPath(const QString& proposed);
// Keeps the folder of a file chosen in a dialog for the next dialog, in this run and the next.
void RememberFolder(const QString& chosenFile);

// A file's size as the dialog's list writes it, in the program's language: "165 байт", "2 байта",
// "52,3 КиБ" in Russian, "165 bytes", "1 byte", "52.3 KiB" in English. Qt's own Russian locale
// data lacks the binary units' Russian names and the plural of "байт".
QString FileSizeText(qint64 bytes);
