#pragma once

#include "AppDialogs.h"

#include <memory>

class QFileDialog;

enum TFileDialogMode
{
    fdSave,
    fdOpen
};

// The file dialog the real seam shows, built but not shown. Qt's own dialog, its list's sizes and
// dates in the program's default locale, is given a size at which its columns read whole; a save
// asks before replacing a file (unless the request has no filter) in a box with plain buttons.
std::unique_ptr<QFileDialog> BuildFileDialog(QWidget* parent, const TFileRequest& request,
                                             TFileDialogMode mode);
