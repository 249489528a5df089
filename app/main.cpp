// Process entry of the editor.
#include "app/editorapp.h"

int main(int argc, char *argv[]) { return runEditor(argc, argv); }
