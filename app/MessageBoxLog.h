#pragma once

// For tests that run the program from outside: when the environment
// variable TARNELL_MESSAGE_BOX_LOG names a file, every message box is
// answered at once with its default button, and its text is appended to
// that file, one box per line: a line feed in the text is written as "\n",
// a backslash as "\\".
void InstallMessageBoxLog();
