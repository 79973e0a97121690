// Saving and loading a large project list, against the raw file speed.
// Run by hand under Wine: data_benchmark.exe [rows]. Builds a hierarchy of
// masters with sub-projects, seven text columns per row, saves it as a
// document, loads it back and prints the times as ratios of writing and
// reading the same bytes raw through CFile, and the memory per stored cell.

#include "grid/data/CellDataMap.h"
#include "grid/data/ZKHierarchyMap.h"
#include "grid/data/ZKNode.h"
#include "tools/BenchmarkClock.h"

#include <psapi.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace
{
const int kColumns = 7;
const int kChildrenPerMaster = 9;
const int kRuns = 5;

SIZE_T PrivateBytes()
{
    PROCESS_MEMORY_COUNTERS_EX counters;
    counters.cb = sizeof counters;
    if (!GetProcessMemoryInfo(GetCurrentProcess(), (PROCESS_MEMORY_COUNTERS*)&counters, sizeof counters))
        return 0;
    // The commit charge; Wine leaves PrivateUsage unset.
    return counters.PagefileUsage;
}

// The texts of one project row, as the build manager's columns hold them.
void RowTexts(int n, bool master, CString texts[kColumns])
{
    texts[0].Format(master ? "Master %d" : "Project %d", n);
    texts[1].Format("grid\\proj%05d\\proj%05d.mak", n, n);
    texts[2] = n % 3 == 0 ? "1" : "0";
    texts[3] = "log.txt";
    texts[4].Format("build%05d.bat", n);
    texts[5].Format("out\\proj%05d", n);
    texts[6].Format("proj%05d.exe", n);
}

CZKHierarchyMap* BuildProjectList(int rows, size_t& textBytes)
{
    CZKHierarchyMap* map = new CZKHierarchyMap;
    map->DeleteAll();
    map->AddSheet("Projects", 0);
    CZKNode* master = NULL;
    CZKNode* previous = NULL;
    textBytes = 0;
    for (int n = 0; n < rows; n++)
    {
        bool isMaster = n % (kChildrenPerMaster + 1) == 0;
        CZKNode* node;
        if (isMaster)
            node = master = map->AddNode(0);
        else
            node = map->InsertNode(master, previous, 0);
        previous = node;
        CString texts[kColumns];
        RowTexts(n, isMaster, texts);
        for (int col = 0; col < kColumns; col++)
        {
            map->SetNodeText(-1, col, node, texts[col], 0);
            textBytes += (size_t)texts[col].GetLength();
        }
    }
    return map;
}

void Save(CZKHierarchyMap* map, const CString& path)
{
    CFile file(path, CFile::modeCreate | CFile::modeWrite);
    CArchive ar(&file, CArchive::store, 4096);
    ar.WriteObject(map);
    ar.Close();
    file.Close();
}

CZKHierarchyMap* Load(const CString& path)
{
    CFile file(path, CFile::modeRead | CFile::shareDenyNone);
    CArchive ar(&file, CArchive::load, 4096);
    CObject* root = ar.ReadOwnedObject(RUNTIME_CLASS(CZKHierarchyMap));
    ar.Close();
    file.Close();
    return static_cast<CZKHierarchyMap*>(root);
}

// The limit: the same number of bytes through CFile in the archive's
// 4096-byte pieces.
double RawWrite(const CString& path, ULONGLONG length)
{
    std::vector<BYTE> block(4096, 0x5A);
    double start = BenchmarkNow();
    CFile file(path, CFile::modeCreate | CFile::modeWrite);
    for (ULONGLONG done = 0; done < length; done += block.size())
        file.Write(block.data(), (UINT)(length - done < block.size() ? length - done : block.size()));
    file.Close();
    return BenchmarkNow() - start;
}

double RawRead(const CString& path)
{
    std::vector<BYTE> block(4096);
    double start = BenchmarkNow();
    CFile file(path, CFile::modeRead | CFile::shareDenyNone);
    while (file.Read(block.data(), (UINT)block.size()) != 0)
    {
    }
    file.Close();
    return BenchmarkNow() - start;
}

double Best(double a, double b)
{
    return a < b ? a : b;
}
}

int main(int argc, char** argv)
{
    int rows = argc > 1 ? atoi(argv[1]) : 100000;
    if (rows <= 0)
        rows = 100000;
    char dir[MAX_PATH];
    GetTempPathA(MAX_PATH, dir);
    CString docPath = CString(dir) + "zk_benchmark.tnl";
    CString rawPath = CString(dir) + "zk_benchmark.raw";
    const double cells = (double)rows * kColumns;

    try
    {
        SIZE_T before = PrivateBytes();
        size_t textBytes = 0;
        double start = BenchmarkNow();
        std::unique_ptr<CZKHierarchyMap> built(BuildProjectList(rows, textBytes));
        double buildTime = BenchmarkNow() - start;
        SIZE_T afterBuild = PrivateBytes();

        // Each measurement several times; the best run counts (the machine
        // may be shared), and the first load is shown apart: only it reads
        // into memory that the process never had.
        double saveTime = 1e30, loadTime = 1e30, rawWriteTime = 1e30, rawReadTime = 1e30;
        for (int run = 0; run < kRuns; run++)
        {
            start = BenchmarkNow();
            Save(built.get(), docPath);
            saveTime = Best(saveTime, BenchmarkNow() - start);
        }
        CFileStatus status;
        CFile::GetStatus(docPath, status);
        ULONGLONG length = status.m_size;

        // The built map stays, so that the first load's memory is new memory.
        SIZE_T beforeLoad = PrivateBytes();
        start = BenchmarkNow();
        std::unique_ptr<CZKHierarchyMap> loaded(Load(docPath));
        double firstLoadTime = BenchmarkNow() - start;
        SIZE_T afterLoad = PrivateBytes();
        loadTime = firstLoadTime;
        for (int run = 1; run < kRuns; run++)
        {
            start = BenchmarkNow();
            std::unique_ptr<CZKHierarchyMap> again(Load(docPath));
            loadTime = Best(loadTime, BenchmarkNow() - start);
        }
        built.reset();

        for (int run = 0; run < kRuns; run++)
        {
            rawWriteTime = Best(rawWriteTime, RawWrite(rawPath, length));
            rawReadTime = Best(rawReadTime, RawRead(rawPath));
        }

        int nodes = loaded->GetNodeCount(0);
        int visible = loaded->GetVisibleNodeCount(0);
        double builtPerCell = (double)(afterBuild - before) / cells;
        double loadedPerCell = (double)(afterLoad - beforeLoad) / cells;
        double textPerCell = (double)textBytes / cells;

        printf("rows %d, columns %d, cells %.0f, nodes read back %d (%d visible)\n", rows, kColumns,
               cells, nodes, visible);
        printf("bytes written      %llu\n", (unsigned long long)length);
        printf("build              %8.1f ms\n", buildTime * 1000);
        printf("save               %8.1f ms   raw write %6.1f ms   ratio %5.2f\n", saveTime * 1000,
               rawWriteTime * 1000, saveTime / rawWriteTime);
        printf("load               %8.1f ms   raw read  %6.1f ms   ratio %5.2f\n", loadTime * 1000,
               rawReadTime * 1000, loadTime / rawReadTime);
        printf("first load         %8.1f ms                       ratio %5.2f\n", firstLoadTime * 1000,
               firstLoadTime / rawReadTime);
        printf("memory per cell    %6.1f bytes built, %6.1f loaded; text %.1f bytes per cell\n",
               builtPerCell, loadedPerCell, textPerCell);
        printf("beyond the text    %6.1f bytes built, %6.1f loaded\n", builtPerCell - textPerCell,
               loadedPerCell - textPerCell);
    }
    catch (CException& e)
    {
        char message[256] = "";
        e.GetErrorMessage(message, sizeof message);
        fprintf(stderr, "failed: %s\n", message);
        return 1;
    }
    CFile::Remove(docPath);
    CFile::Remove(rawPath);
    return 0;
}
