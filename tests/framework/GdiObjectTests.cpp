// Temporary wrappers of GDI handles: none survives the handle it wraps.

#include "framework/ui/Gui.h"
#include <gtest/gtest.h>

TEST(GdiObjectTests, TemporaryGoesWithTheDeletedHandle)
{
    // Deleted by its owner: the value may come back as a pen, which must not
    // be handed the brush's old wrapper.
    CBrush brush(RGB(1, 2, 3));
    const HGDIOBJ hBrush = brush.m_hObject;
    ASSERT_NE((HGDIOBJ)NULL, hBrush);
    ASSERT_NE((CBrush*)NULL, CBrush::FromHandle((HBRUSH)hBrush));
    brush.DeleteObject();
    CPen* pPen = CPen::FromHandle((HPEN)hBrush);
    ASSERT_NE((CPen*)NULL, pPen);
    EXPECT_TRUE(pPen->IsKindOf(RUNTIME_CLASS(CPen))) << "owner deleted the handle";
    EXPECT_EQ(hBrush, pPen->m_hObject) << "owner deleted the handle";

    // Deleted through the temporary itself: a later lookup still wraps the value.
    CBrush other(RGB(4, 5, 6));
    const HGDIOBJ hOther = other.Detach();
    CBrush* pTemp = CBrush::FromHandle((HBRUSH)hOther);
    ASSERT_NE((CBrush*)NULL, pTemp);
    pTemp->DeleteObject();
    CBrush* pAgain = CBrush::FromHandle((HBRUSH)hOther);
    ASSERT_NE((CBrush*)NULL, pAgain);
    EXPECT_EQ(hOther, pAgain->m_hObject) << "temporary deleted its own handle";

    CGdiObject::DeleteTempMap();
}
