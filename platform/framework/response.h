// Responses: the entries of a window class's table that key a member
// function by message number, command number, child-control id or (for a
// control) notification code. A class lists them next to its declaration;
// the table is built once, on first use:
//
//   framework::ResponseTable Responses() const override {
//     static const framework::Response kTable[] = {
//         framework::OnMessage(WM_SIZE, &MapWindow::SizeResponse),
//         framework::OnMessage(WM_SYSCOMMAND, &MapWindow::SystemCommand),
//         framework::OnCommand(300, &MapWindow::HelpCommand),
//         framework::OnChild(101, &MapWindow::ListNotification)};
//     return kTable;
//   }
//
// Each response is `void Member(framework::Message&)`; it answers the
// message entirely, so one that handles only some values passes the rest to
// DefaultProcessing. A WM_COMMAND is matched by command or child id first,
// then by an OnMessage(WM_COMMAND) entry. The table is the class's own: a
// class derived from one with a table lists every entry it answers.
#pragma once

#include <span>
#include <type_traits>

#include "platform/framework/message.h"

namespace framework {

class Window;

enum class ResponseKind {
  Message,       // any message by number
  Command,       // WM_COMMAND from a menu item or an accelerator, by command number
  Child,         // WM_COMMAND notification from a child control, by the child's id
  Notification,  // a notification reflected to the control that sent it, by code
};

using ResponseFunction = void (Window::*)(Message&);

struct Response {
  ResponseKind kind = ResponseKind::Message;
  UINT key = 0;
  ResponseFunction function = nullptr;
};

using ResponseTable = std::span<const Response>;

namespace detail {
template <class T>
Response MakeResponse(ResponseKind kind, UINT key, void (T::*function)(Message&)) {
  static_assert(std::is_base_of_v<Window, T>, "responses are member functions of window classes");
  return Response{kind, key, static_cast<ResponseFunction>(function)};
}
}  // namespace detail

template <class T>
Response OnMessage(UINT message, void (T::*function)(Message&)) {
  return detail::MakeResponse(ResponseKind::Message, message, function);
}
template <class T>
Response OnCommand(UINT command, void (T::*function)(Message&)) {
  return detail::MakeResponse(ResponseKind::Command, command, function);
}
template <class T>
Response OnChild(int childId, void (T::*function)(Message&)) {
  return detail::MakeResponse(ResponseKind::Child, static_cast<UINT>(childId), function);
}
template <class T>
Response OnNotification(WORD code, void (T::*function)(Message&)) {
  return detail::MakeResponse(ResponseKind::Notification, code, function);
}

}  // namespace framework
