#include "tests/framework/ArchiveTestClasses.h"

#include <memory>

#include <gtest/gtest.h>

TEST(CRuntimeClass, RegistryFindsClassesByExactName)
{
    EXPECT_EQ(RUNTIME_CLASS(CTestLeaf), CRuntimeClass::FromName("CTestLeaf"));
    EXPECT_EQ(RUNTIME_CLASS(CObArray), CRuntimeClass::FromName("CObArray"));
    EXPECT_EQ(NULL, CRuntimeClass::FromName("ctestleaf"));
    EXPECT_EQ(NULL, CRuntimeClass::FromName("CTestLea"));
    EXPECT_EQ(1u, RUNTIME_CLASS(CTestLeaf)->m_wSchema);
    EXPECT_EQ(2u, RUNTIME_CLASS(CTestLeaf2)->m_wSchema);
    EXPECT_EQ(0xFFFFu, RUNTIME_CLASS(CPtrArray)->m_wSchema);

    std::unique_ptr<CObject> p(RUNTIME_CLASS(CTestLeaf2)->CreateObject());
    ASSERT_TRUE(p != NULL);
    EXPECT_TRUE(p->IsKindOf(RUNTIME_CLASS(CTestLeaf2)));
    EXPECT_TRUE(p->IsKindOf(RUNTIME_CLASS(CTestLeaf)));
    EXPECT_TRUE(p->IsKindOf(RUNTIME_CLASS(CObject)));
    EXPECT_FALSE(p->IsKindOf(RUNTIME_CLASS(CTestNode)));
    EXPECT_TRUE(p->IsSerializable());
    EXPECT_EQ(NULL, RUNTIME_CLASS(CPtrArray)->CreateObject()) << "dynamic only, no creator";
    EXPECT_EQ(NULL, DYNAMIC_DOWNCAST(CTestNode, p.get()));
}

TEST(CException, ThrownByValueAndCaughtThroughTheBase)
{
    try
    {
        AfxThrowArchiveException(CArchiveException::badClass, "C:\\doc.tnl");
    }
    catch (CException& e)
    {
        ASSERT_TRUE(e.IsKindOf(RUNTIME_CLASS(CArchiveException)));
        EXPECT_EQ(CArchiveException::badClass, static_cast<CArchiveException&>(e).m_cause);
        char text[200];
        EXPECT_TRUE(e.GetErrorMessage(text, sizeof(text)));
        EXPECT_TRUE(strstr(text, "C:\\doc.tnl") != NULL) << text;
    }
    try
    {
        AfxThrowFileException(CFileException::accessDenied, ERROR_ACCESS_DENIED, "x.tnl");
    }
    catch (CFileException& e)
    {
        EXPECT_EQ(CFileException::accessDenied, e.m_cause);
        EXPECT_EQ(ERROR_ACCESS_DENIED, e.m_lOsError);
        EXPECT_STREQ("x.tnl", e.m_strFileName);
    }
}
