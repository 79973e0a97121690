#pragma once
#include "framework/ui/Layer.h"
// CCmdTarget and the message maps.
//
// A map entry keeps its handler behind one small adaptor function per handler
// signature (AfxSig_...), instantiated for the member function itself: the
// adaptor cracks the message arguments and calls the member with its exact
// type, so no member pointer is ever cast. A handler whose signature does not
// match its macro does not compile.

#include "framework/core/Core.h"
#include "framework/ui/FrameworkRes.h"

class CCmdTarget;
class CCmdUI;

// Marks message handlers.
#ifndef afx_msg
#define afx_msg
#endif

// Command codes of OnCmdMsg besides the control notification codes.
#define CN_COMMAND              0
#define CN_UPDATE_COMMAND_UI    ((int)(-1))
#define CN_NOTIFY               0x4E          // the code of an ON_NOTIFY dispatch (WM_NOTIFY)

// What one adaptor sees of a message, a command or a notification.
struct AFX_DISPATCH
{
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    UINT nID;          // command or control id
    void* pExtra;      // CCmdUI* for updates, NMHDR* for notifications
    LRESULT lResult;   // the message result; for commands TRUE when handled
};

typedef void (*AFX_PSIG)(CCmdTarget* pTarget, AFX_DISPATCH& d);

struct AFX_MSGMAP_ENTRY
{
    UINT nMessage;              // WM_xxx; WM_COMMAND for commands, WM_NOTIFY for notifications
    UINT nCode;                 // control notification code, or CN_UPDATE_COMMAND_UI
    UINT nID;                   // first command or control id
    UINT nLastID;               // last id of a range
    const UINT* pnRegistered;   // registered message: its id is read at dispatch time
    AFX_PSIG pfn;
};

struct AFX_MSGMAP
{
    const AFX_MSGMAP* (PASCAL* pfnGetBaseMap)();
    const AFX_MSGMAP_ENTRY* lpEntries;
};

// Filled instead of calling the handler when OnCmdMsg is asked whether one exists.
struct AFX_CMDHANDLERINFO
{
    CCmdTarget* pTarget;
    AFX_PSIG pfn;
};

#define DECLARE_MESSAGE_MAP() \
protected: \
    static const AFX_MSGMAP* PASCAL GetThisMessageMap(); \
    const AFX_MSGMAP* GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass) \
    const AFX_MSGMAP* theClass::GetMessageMap() const { return GetThisMessageMap(); } \
    const AFX_MSGMAP* PASCAL theClass::GetThisMessageMap() \
    { \
        typedef theClass ThisClass; \
        typedef baseClass TheBaseClass; \
        static_assert(sizeof(ThisClass*) != 0, ""); \
        static const AFX_MSGMAP_ENTRY _messageEntries[] = \
        {

#define END_MESSAGE_MAP() \
            { 0, 0, 0, 0, NULL, NULL } \
        }; \
        static const AFX_MSGMAP messageMap = { &TheBaseClass::GetThisMessageMap, &_messageEntries[0] }; \
        return &messageMap; \
    }

// ---- adaptor helpers --------------------------------------------------------

template <class PMF> struct AfxMemberOf;
template <class C, class F> struct AfxMemberOf<F C::*> { typedef C Class; typedef F Function; };

// TRUE when the member function pointer type PMF has exactly the signature F.
template <class PMF, class F> constexpr bool AfxSignatureIs = false;
template <class C, class F> constexpr bool AfxSignatureIs<F C::*, F> = true;

template <auto pmf>
inline typename AfxMemberOf<decltype(pmf)>::Class* AfxTarget(CCmdTarget* p)
{
    return static_cast<typename AfxMemberOf<decltype(pmf)>::Class*>(p);
}

#define AFX_CHECK_SIG(sig) \
    static_assert(AfxSignatureIs<decltype(pmf), sig>, "message handler has the wrong signature")

// ---- command adaptors -------------------------------------------------------

template <auto pmf> void AfxSig_cmd(CCmdTarget* p, AFX_DISPATCH& d)
{
    AFX_CHECK_SIG(void());
    (AfxTarget<pmf>(p)->*pmf)();
    d.lResult = TRUE;
}
template <auto pmf> void AfxSig_cmd_range(CCmdTarget* p, AFX_DISPATCH& d)
{
    AFX_CHECK_SIG(void(UINT));
    (AfxTarget<pmf>(p)->*pmf)(d.nID);
    d.lResult = TRUE;
}
// FALSE from the handler lets the command go on along its route.
template <auto pmf> void AfxSig_cmd_ex(CCmdTarget* p, AFX_DISPATCH& d)
{
    AFX_CHECK_SIG(BOOL(UINT));
    d.lResult = (AfxTarget<pmf>(p)->*pmf)(d.nID);
}
template <auto pmf> void AfxSig_cmdui(CCmdTarget* p, AFX_DISPATCH& d)
{
    AFX_CHECK_SIG(void(CCmdUI*));
    (AfxTarget<pmf>(p)->*pmf)(static_cast<CCmdUI*>(d.pExtra));
    d.lResult = TRUE;
}
template <auto pmf> void AfxSig_notify(CCmdTarget* p, AFX_DISPATCH& d)
{
    AFX_CHECK_SIG(void(NMHDR*, LRESULT*));
    LRESULT result = 0;
    (AfxTarget<pmf>(p)->*pmf)(static_cast<NMHDR*>(d.pExtra), &result);
    d.lResult = result;
}
template <auto pmf> void AfxSig_lwl(CCmdTarget* p, AFX_DISPATCH& d)
{
    AFX_CHECK_SIG(LRESULT(WPARAM, LPARAM));
    d.lResult = (AfxTarget<pmf>(p)->*pmf)(d.wParam, d.lParam);
}

#define ON_COMMAND(id, memberFxn) \
    { WM_COMMAND, (UINT)CN_COMMAND, (UINT)(id), (UINT)(id), NULL, &AfxSig_cmd<&ThisClass::memberFxn> },
#define ON_COMMAND_RANGE(id, idLast, memberFxn) \
    { WM_COMMAND, (UINT)CN_COMMAND, (UINT)(id), (UINT)(idLast), NULL, &AfxSig_cmd_range<&ThisClass::memberFxn> },
#define ON_COMMAND_EX(id, memberFxn) \
    { WM_COMMAND, (UINT)CN_COMMAND, (UINT)(id), (UINT)(id), NULL, &AfxSig_cmd_ex<&ThisClass::memberFxn> },
#define ON_COMMAND_EX_RANGE(id, idLast, memberFxn) \
    { WM_COMMAND, (UINT)CN_COMMAND, (UINT)(id), (UINT)(idLast), NULL, &AfxSig_cmd_ex<&ThisClass::memberFxn> },
#define ON_UPDATE_COMMAND_UI(id, memberFxn) \
    { WM_COMMAND, (UINT)CN_UPDATE_COMMAND_UI, (UINT)(id), (UINT)(id), NULL, &AfxSig_cmdui<&ThisClass::memberFxn> },
#define ON_UPDATE_COMMAND_UI_RANGE(id, idLast, memberFxn) \
    { WM_COMMAND, (UINT)CN_UPDATE_COMMAND_UI, (UINT)(id), (UINT)(idLast), NULL, &AfxSig_cmdui<&ThisClass::memberFxn> },
#define ON_CONTROL(wNotifyCode, id, memberFxn) \
    { WM_COMMAND, (UINT)(wNotifyCode), (UINT)(id), (UINT)(id), NULL, &AfxSig_cmd<&ThisClass::memberFxn> },
#define ON_CONTROL_RANGE(wNotifyCode, id, idLast, memberFxn) \
    { WM_COMMAND, (UINT)(wNotifyCode), (UINT)(id), (UINT)(idLast), NULL, &AfxSig_cmd_range<&ThisClass::memberFxn> },
#define ON_NOTIFY(wNotifyCode, id, memberFxn) \
    { WM_NOTIFY, (UINT)(wNotifyCode), (UINT)(id), (UINT)(id), NULL, &AfxSig_notify<&ThisClass::memberFxn> },
#define ON_MESSAGE(message, memberFxn) \
    { (UINT)(message), 0, 0, 0, NULL, &AfxSig_lwl<&ThisClass::memberFxn> },
#define ON_REGISTERED_MESSAGE(nMessageVariable, memberFxn) \
    { 0, 0, 0, 0, &(nMessageVariable), &AfxSig_lwl<&ThisClass::memberFxn> },

#define ON_BN_CLICKED(id, memberFxn)        ON_CONTROL(BN_CLICKED, id, memberFxn)
#define ON_BN_DOUBLECLICKED(id, memberFxn)  ON_CONTROL(BN_DOUBLECLICKED, id, memberFxn)
#define ON_EN_CHANGE(id, memberFxn)         ON_CONTROL(EN_CHANGE, id, memberFxn)
#define ON_EN_SETFOCUS(id, memberFxn)       ON_CONTROL(EN_SETFOCUS, id, memberFxn)
#define ON_EN_KILLFOCUS(id, memberFxn)      ON_CONTROL(EN_KILLFOCUS, id, memberFxn)
#define ON_EN_UPDATE(id, memberFxn)         ON_CONTROL(EN_UPDATE, id, memberFxn)
#define ON_CBN_SELCHANGE(id, memberFxn)     ON_CONTROL(CBN_SELCHANGE, id, memberFxn)
#define ON_CBN_SELENDOK(id, memberFxn)      ON_CONTROL(CBN_SELENDOK, id, memberFxn)
#define ON_CBN_DROPDOWN(id, memberFxn)      ON_CONTROL(CBN_DROPDOWN, id, memberFxn)
#define ON_CBN_CLOSEUP(id, memberFxn)       ON_CONTROL(CBN_CLOSEUP, id, memberFxn)
#define ON_CBN_EDITCHANGE(id, memberFxn)    ON_CONTROL(CBN_EDITCHANGE, id, memberFxn)
#define ON_CBN_KILLFOCUS(id, memberFxn)     ON_CONTROL(CBN_KILLFOCUS, id, memberFxn)
#define ON_LBN_SELCHANGE(id, memberFxn)     ON_CONTROL(LBN_SELCHANGE, id, memberFxn)
#define ON_LBN_DBLCLK(id, memberFxn)        ON_CONTROL(LBN_DBLCLK, id, memberFxn)
#define ON_LBN_KILLFOCUS(id, memberFxn)     ON_CONTROL(LBN_KILLFOCUS, id, memberFxn)

// ---- CCmdTarget -------------------------------------------------------------

class CCmdTarget : public CObject
{
    DECLARE_DYNAMIC(CCmdTarget)
public:
    CCmdTarget() {}
    ~CCmdTarget() override {}

    // Runs the handler of a command (nCode CN_COMMAND or a control
    // notification), its update handler (CN_UPDATE_COMMAND_UI, pExtra the
    // CCmdUI) or a notification (CN_NOTIFY, pExtra the NMHDR, *pResult in
    // AFX_NOTIFY). With pHandlerInfo only reports whether a handler exists.
    // Derived classes route on to other targets.
    virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo);

    void BeginWaitCursor();
    void EndWaitCursor();
    void RestoreWaitCursor();

protected:
    static const AFX_MSGMAP* PASCAL GetThisMessageMap();
    virtual const AFX_MSGMAP* GetMessageMap() const;

    // The first entry along the map chain (most derived map first) for a
    // window message, or NULL.
    const AFX_MSGMAP_ENTRY* FindMessageEntry(UINT message) const;
    // The first entry for a command, a command update or a notification.
    const AFX_MSGMAP_ENTRY* FindCommandEntry(UINT nMessage, UINT nCode, UINT nID) const;
};

// The notification record OnCmdMsg gets as pExtra for CN_NOTIFY.
struct AFX_NOTIFY
{
    LRESULT* pResult;
    NMHDR* pNMHDR;
};

// Changes the cursor to the hourglass for its lifetime.
class CWaitCursor
{
public:
    CWaitCursor() : m_hOld(::SetCursor(::LoadCursor(NULL, IDC_WAIT))) {}
    ~CWaitCursor() { ::SetCursor(m_hOld); }
    void Restore() { ::SetCursor(::LoadCursor(NULL, IDC_WAIT)); }

private:
    HCURSOR m_hOld;
};
