// The list box object made by its parent window: entries added in sorted
// order, cleared, counted, selected and read back cut to the buffer.
#include "platform/framework/list_box.h"

#include <gtest/gtest.h>

#include "platform/framework/tests/test_machine.h"

namespace {

// The fixture creates the parent's system window first, so the list box made from it has a live
// window before each test starts. The parent owns the list box object, and the tests reach it
// through a reference that expires when the object is freed. Entries, selection and count are read
// back from the same control, so the order of calls within a test matters.
class ListBoxTest : public framework_test::MachineTest {
 protected:
  void SetUp() override {
    MachineTest::SetUp();
    ASSERT_TRUE(m_parent.Create());
    m_list = m_parent.MakeChild<framework::ListBox>(101, 0, 0, 119, 80);
    ASSERT_TRUE(m_list);
  }

  framework::Window m_parent{nullptr, "Parent"};
  framework::WindowRef<framework::ListBox> m_list;
};

TEST_F(ListBoxTest, IsAChildWithTheStyleAndIdAsked) {
  const HWND list = m_list->HWnd();
  ASSERT_TRUE(list);
  EXPECT_TRUE(IsChild(m_parent.HWnd(), list));
  EXPECT_EQ(GetDlgCtrlID(list), 101);
  const auto style = static_cast<DWORD>(GetWindowLong(list, GWL_STYLE));
  // The mask leaves out other style bits. The fixture passes no style, so these come from the list
  // box itself.
  EXPECT_EQ(style & (LBS_NOTIFY | LBS_SORT | WS_VSCROLL | WS_BORDER | WS_VISIBLE),
            LBS_NOTIFY | LBS_SORT | WS_VSCROLL | WS_BORDER | WS_VISIBLE);
}

TEST_F(ListBoxTest, AddsSortedSelectsAndReadsTheSelection) {
  EXPECT_EQ(m_list->GetSelIndex(), LB_ERR) << "nothing selected yet";
  // AddString returns the place where the entry landed: "Seattle" gets 0, "anchorage" then takes
  // 0, and "Denver" goes between them at 1, which leaves "Seattle" at 2.
  EXPECT_EQ(m_list->AddString("Seattle,  "), 0);
  EXPECT_EQ(m_list->AddString("anchorage"), 0) << "sorted without regard to case";
  EXPECT_EQ(m_list->AddString("Denver"), 1);
  EXPECT_EQ(m_list->GetCount(), 3);

  char buffer[8] = {};
  EXPECT_EQ(m_list->GetSelString(buffer, sizeof buffer), LB_ERR);
  EXPECT_NE(m_list->SetSelIndex(2), LB_ERR);
  EXPECT_EQ(m_list->GetSelIndex(), 2);
  // Eight bytes hold seven characters and the terminating null, so the comma and spaces are cut
  // off and the result is the copied length.
  EXPECT_EQ(m_list->GetSelString(buffer, sizeof buffer), 7) << "cut to the buffer";
  EXPECT_STREQ(buffer, "Seattle");
  EXPECT_EQ(m_list->SetSelIndex(5), LB_ERR);

  m_list->ClearList();
  EXPECT_EQ(m_list->GetCount(), 0);
  EXPECT_EQ(m_list->GetSelIndex(), LB_ERR);
}

TEST_F(ListBoxTest, GoesWithItsParent) {
  const HWND list = m_list->HWnd();
  DestroyWindow(m_parent.HWnd());
  EXPECT_FALSE(IsWindow(list));
  EXPECT_TRUE(m_list.Expired()) << "the parent freed the child that lost its window";
}

}  // namespace
