// The Task List of Ctrl+Esc and the system menu's Switch To...: a dialog of
// the window system's own listing the windows a user switches between, with
// Switch To, End Task, Cancel, Cascade, Tile and Arrange Icons.
#pragma once

namespace user {

// Opens the Task List and carries out what the user chose in it once it is
// gone. While one is up, another call only brings it to the front.
void RunTaskList();

}  // namespace user
