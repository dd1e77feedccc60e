#pragma once

#include "AppDialogs.h"

#include <memory>

class QFileDialog;

enum TFileDialogMode
{
    fdSave,
    fdOpen
};

// The file dialog the real seam shows, built but not shown. Qt's own dialog is given a size at
// which its columns read whole in the program's language and the system's number and date formats.
std::unique_ptr<QFileDialog> BuildFileDialog(QWidget* parent, const TFileRequest& request,
                                             TFileDialogMode mode);
