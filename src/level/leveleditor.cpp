// leveleditor.cpp -- the built-in level editor: its step, the brush and the export.
#include "level/level.h"

void level::editorStep() {}
void level::drawEditorBrush() {}
bool level::save() { return false; }
