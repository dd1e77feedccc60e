#pragma once

// Hands lang/ the English of every core library: the calculation's, the firmware files', the
// files', the build sheet's. A program calls it once at start; calling it again changes nothing.
void AddEnglish();
