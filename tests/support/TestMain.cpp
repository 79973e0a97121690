#include <windows.h>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // A crash must fail the run, not wait on a debugger dialog.
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX | SEM_NOOPENFILEERRORBOX);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
