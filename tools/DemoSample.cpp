// The program that the demo's command files put into each output directory,
// so that a project row's Run button has something to start.

#include <windows.h>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    char szPath[MAX_PATH];
    GetModuleFileNameA(NULL, szPath, MAX_PATH);
    char szText[MAX_PATH + 64];
    wsprintfA(szText, "%s\n\nwas built by the Tarnell demo.", szPath);
    MessageBoxA(NULL, szText, "Zelkor sample", MB_OK | MB_ICONINFORMATION);
    return 0;
}
