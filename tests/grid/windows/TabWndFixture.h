/*
 * Drives a real strip window inside a parent that is never shown, and reads back what it did. The
 * helpers send messages rather than post them, so the strip has finished reacting, and its hooks
 * have logged their lines, by the time a helper returns. The log and the tab order are flattened
 * into single strings, so one comparison covers both content and order. Child and strip rectangles
 * are in the strip window's client pixels, while tab rectangles count from the start of the tab
 * row and ignore scrolling; a pointer position has to combine the two.
 */
#pragma once
// A tab strip of known size in a hidden parent, recording its hooks.

#include "grid/windows/ZKTabWnd.h"
#include "tests/support/MessageBoxRecorder.h"

#include <gtest/gtest.h>
#include <cstdio>
#include <string>
#include <vector>

// Scroll bar sizes vary with the system's theme and scaling, so the tests build their expected
// rectangles from these and not from fixed pixels.
const int THUMB_CX = ::GetSystemMetrics(SM_CXHTHUMB);
const int STRIP_CY = ::GetSystemMetrics(SM_CYVTHUMB);
// More tabs than the strip shows.
const char* const MONTHS = "January February March April May June July August September October November December";

// Records every hook, and refuses to let the active tab go when told to.
class CRecordingTabWnd : public CZKTabWnd
{
public:
    // One line per hook call, in call order, such as "leave? 0 A". It keeps growing until AddTabs
    // or a test clears it.
    std::vector<std::string> m_calls;
    BOOL m_bLetGo = TRUE;

    void OnTabActivated(int nIndex, CZKWindowTab* pTab) override { Record("activated", nIndex, pTab->GetName()); }
    BOOL CanDeactivateTab(int nIndex, CZKWindowTab* pTab) override
    {
        Record("leave?", nIndex, pTab->GetName());
        return m_bLetGo;
    }
    void OnTabAdded(CString strName) override { Record("added", -1, strName); }
    void OnTabInserted(int nIndex, CString strName) override { Record("inserted", nIndex, strName); }
    void OnTabRenamed(int nIndex, CString strName) override { Record("renamed", nIndex, strName); }
    void OnTabDeleted(int nIndex) override { Record("deleted", nIndex, ""); }
    // Bypasses Record because it logs two numbers and no name; the delta may be negative, as in
    // "moved 2 -1".
    void OnTabMoved(int nIndex, int nDelta) override
    {
        m_calls.push_back("moved " + std::to_string(nIndex) + " " + std::to_string(nDelta));
    }

    // What a derived class sees of its base.
    CFont& TabFont() { return m_fontTab; }
    CFont& ActiveTabFont() { return m_fontActiveTab; }
    CScrollBar* TabScroller() const { return m_pTabScroller; }
    CScrollBar* HBar() const { return m_pHScroll; }
    CObArray& Tabs() { return m_tabs; }
    // Writes the index directly: nobody is asked, no hook runs and nothing scrolls.
    void SetActiveIndex(int nIndex) { m_nActiveTab = nIndex; }

private:
    // An index below zero and an empty name are left out, which gives "added X" and "deleted 0".
    void Record(const char* what, int nIndex, const CString& strName)
    {
        std::string call = what;
        if (nIndex >= 0)
            call += " " + std::to_string(nIndex);
        if (!strName.IsEmpty())
            call += " " + std::string(strName);
        m_calls.push_back(call);
    }
};

// A tab that may refuse to be left.
class CStubbornTab : public CZKWindowTab
{
public:
    explicit CStubbornTab(const char* name) : CZKWindowTab(name) {}
    BOOL m_bLetGo = FALSE;
    int m_nActivated = 0;
    void OnActivate() override { ++m_nActivated; }
    BOOL CanDeactivate() override { return m_bLetGo; }
};

// A strip of 400 x 200 pixels outside its border in a hidden parent.
class TabWndTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // ASSERT rather than EXPECT: a fatal failure here keeps the test body from running on
        // windows that do not exist.
        ASSERT_TRUE(m_parent.CreateEx(0, AfxRegisterWndClass(0), "parent", WS_POPUP, 0, 0, 500, 300, NULL, NULL));
        ASSERT_TRUE(m_strip.Create(&m_parent, 100, CRect(10, 10, 410, 210)));
    }
    void TearDown() override
    {
        m_strip.DestroyWindow();
        m_parent.DestroyWindow();
    }

    // Names separated by blanks; the hooks' calls are forgotten.
    void AddTabs(const char* names)
    {
        std::string name;
        // The terminating zero ends a name just as a blank does, so the loop can only stop after
        // the last name is added. Two blanks in a row add no empty tab.
        for (const char* p = names;; ++p)
        {
            if (*p == ' ' || *p == '\0')
            {
                if (!name.empty())
                    m_strip.AddTab(CString(name.c_str()));
                name.clear();
                if (*p == '\0')
                    break;
            }
            else
                name += *p;
        }
        m_strip.m_calls.clear();
    }
    std::string Names() const
    {
        std::string names;
        for (int i = 0; i < m_strip.GetTabCount(); ++i)
            names += (i > 0 ? " " : "") + std::string(m_strip.GetTab(i)->GetName());
        return names;
    }
    std::string Calls() const
    {
        std::string calls;
        for (const std::string& call : m_strip.m_calls)
            calls += (calls.empty() ? "" : ", ") + call;
        return calls;
    }
    void Command(UINT nID) { m_strip.SendMessage(WM_COMMAND, nID, 0); }
    CRect ChildRect(int nID) const
    {
        CRect rect;
        ::GetWindowRect(::GetDlgItem(m_strip.m_hWnd, nID), &rect);
        ::MapWindowPoints(NULL, m_strip.m_hWnd, (LPPOINT)&rect, 2);
        return rect;
    }
    CRect Client() const
    {
        CRect rect;
        m_strip.GetClientRect(&rect);
        return rect;
    }
    // With the strip starting at 34, a tab from 0 to 40 and a scroll position of 8, x is 34 + 20 -
    // 8 = 46.
    CPoint TabCentre(int nIndex)
    {
        CRect strip;
        m_strip.GetTabStripRect(&strip);
        const CRect& tab = m_strip.GetTab(nIndex)->GetRect();
        return CPoint(strip.left + (tab.left + tab.right) / 2 - m_strip.TabScroller()->GetScrollPos(),
                      strip.top + tab.Height() / 2);
    }
    // Goes straight to the strip, whatever window lies under the point, so a test may use points
    // far outside it. Each coordinate travels as 16 bits, and a negative one arrives intact only
    // if it is read as signed.
    void Mouse(UINT message, CPoint point, WPARAM keys = 0)
    {
        m_strip.SendMessage(message, keys, MAKELPARAM(point.x, point.y));
    }
    // The bar's handle in lParam tells the strip which bar is speaking. The position has 16 bits,
    // so nPos must stay below 65536.
    void ScrollTabs(UINT nCode, UINT nPos)
    {
        m_strip.SendMessage(WM_HSCROLL, MAKEWPARAM(nCode, nPos), (LPARAM)m_strip.TabScroller()->m_hWnd);
    }

    CMessageBoxRecorder m_boxes;
    CWnd m_parent;
    CRecordingTabWnd m_strip;
};

struct Arrows
{
    BOOL bLeftOff;
    BOOL bRightOff;
};
// Asks the system for the state of the two arrow buttons, elements 1 and 5 of rgstate.
// OBJID_CLIENT is needed because the bar is a control of its own and not part of a window's frame.
inline Arrows ArrowState(CScrollBar* pBar)
{
    SCROLLBARINFO info = {};
    info.cbSize = sizeof info;
    ::GetScrollBarInfo(pBar->m_hWnd, OBJID_CLIENT, &info);
    return { (info.rgstate[1] & STATE_SYSTEM_UNAVAILABLE) != 0, (info.rgstate[5] & STATE_SYSTEM_UNAVAILABLE) != 0 };
}

// Compared as text, a style mismatch is reported in hexadecimal instead of decimal.
inline std::string Hex(DWORD value)
{
    char text[16];
    std::snprintf(text, sizeof text, "0x%08lX", (unsigned long)value);
    return text;
}
