// make_demo: lays down the demo installation of the grid library under the
// given install directory and points "zelkor3.ini" in the Windows directory
// at it. The sample program is taken from beside this tool.

#include "tools/DemoInstallation.h"

#include <stdio.h>

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        fprintf(stderr, "usage: make_demo <install directory>\n");
        return 2;
    }
    TCHAR szTool[MAX_PATH];
    GetModuleFileName(NULL, szTool, MAX_PATH);
    CString strSample = szTool;
    strSample = strSample.Left(strSample.ReverseFind('\\') + 1) + "demo_sample.exe";

    CDemoInstallation demo(argv[1]);
    try
    {
        demo.Create(strSample);
        demo.WriteIni();
    }
    catch (CException& e)
    {
        TCHAR szError[512] = "";
        e.GetErrorMessage(szError, 512);
        fprintf(stderr, "make_demo: %s\n", szError);
        return 1;
    }
    printf("%s\n%s\n", (LPCTSTR)demo.GetDocumentPath(), (LPCTSTR)CDemoInstallation::GetIniPath());
    return 0;
}
