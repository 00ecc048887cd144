// The Font dialog's procedure and the state of one open dialog.
#include "platform/commdlg/font_dialog.h"

#include <map>
#include <string>

#include "platform/kernel/ansi_case.h"

#include "platform/commdlg/color_swatches.h"
#include "platform/commdlg/font_dialog_template.h"
#include "platform/commdlg/font_sample.h"
#include "platform/commdlg/standard_colors.h"

namespace commdlg {
namespace {

// Runs the Font dialog modally and returns the user's choice, or nothing unless it ends with OK.
// RunFontDialog creates a FontDialogSession on its stack and passes its address to FontDialogProc,
// which files it under the dialog's handle at WM_INITDIALOG and removes it at WM_DESTROY. In
// between, WM_COMMAND messages go to the session's Command, which updates the choice and redraws
// the sample. The lists' item data links entries to catalog indices, styles, sizes and colours. OK
// reads the text in the boxes again before it closes the dialog.
constexpr char kScalableDescription[] =
    "This is an outline font. It is drawn from its outlines at every size.";
constexpr char kRasterDescription[] = "This is a screen font. It comes in one size only.";
constexpr char kNoSuchFace[] =
    "There is no font with that name.\nChoose a font from the list of fonts.";
constexpr char kNoSuchStyle[] =
    "There is no style of that name.\nChoose a style from the list of styles.";
constexpr char kSizeNotANumber[] = "Size must be a number.";

// `text` begins `whole`, case ignored.
bool StartsWithIgnoringCase(std::string_view whole, std::string_view text) {
  // This keeps the loop from reading past the end of `whole`. An empty `text` begins every string,
  // so callers test for that themselves.
  if (text.size() > whole.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (kernel::AnsiLowerChar(static_cast<unsigned char>(whole[i])) !=
        kernel::AnsiLowerChar(static_cast<unsigned char>(text[i]))) {
      return false;
    }
  }
  return true;
}

// Holds the working choice of one dialog. It is edited in place while the dialog is open, so after
// Cancel it may differ from the initial one, and RunFontDialog then discards it.
class FontDialogSession {
 public:
  FontDialogSession(const std::vector<CatalogFace>& catalog, const FontChoice& initial,
                    const FontDialogOptions& options)
      : m_catalog(catalog), m_choice(initial), m_options(options) {}

  const FontChoice& Choice() const { return m_choice; }

  void Open(HWND dialog) {
    // The helpers below address their controls through m_dialog, so it has to be set before any of
    // them runs.
    m_dialog = dialog;
    // The sample window must exist before FaceChanged, which ends by drawing into it.
    CreateSample();
    for (std::size_t i = 0; i < m_catalog.size(); ++i) {
      AddItem(kFaceListId, m_catalog[i].name, static_cast<DWORD>(i));
      // Select takes a list position while i is a catalog index, so this relies on the list
      // keeping the catalog's order.
      if (m_catalog[i].name == m_choice.face) Select(kFaceListId, static_cast<int>(i));
    }
    for (std::size_t i = 0; i < kStandardColors.size(); ++i) {
      AddItem(kColorListId, std::string(kStandardColors[i].name), static_cast<DWORD>(i));
    }
    Select(kColorListId, static_cast<int>(m_choice.color));
    // By now every colour entry carries its table index, which the swatch painting reads.
    AddColorSwatches(dialog, GetDlgItem(dialog, kColorListId));
    CheckDlgButton(dialog, kStrikeOutId, m_choice.strikeOut ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(dialog, kUnderlineId, m_choice.underline ? BST_CHECKED : BST_UNCHECKED);
    if (!m_options.effects) {
      for (const int id :
           {kEffectsGroupId, kStrikeOutId, kUnderlineId, kColorLabelId, kColorListId}) {
        ShowWindow(GetDlgItem(dialog, id), SW_HIDE);
      }
    }
    // Fills the style and size lists for the initial face and shows the first sample.
    FaceChanged();
  }

  // True when the command was the dialog's to handle.
  bool Command(int id, WORD code) {
    const bool selection = code == CBN_SELCHANGE;
    // Typing in a box moves its list to the first entry the text begins;
    // the choice follows that entry (the size, what is typed).
    const bool typed = code == CBN_EDITCHANGE;
    switch (id) {
      case kFaceListId:
        if (selection || typed) {
          const CatalogFace* face = SelectedFace();
          // Typing that leads to no entry, or to the face already chosen, must not rebuild the
          // style and size lists at each keystroke.
          if (typed && (face == nullptr || face->name == m_choice.face)) return true;
          if (face != nullptr) m_choice = WithFace(m_choice, *face);
          FaceChanged();
        }
        return true;
      case kStyleListId:
        if (selection || typed) {
          // The item data is the FaceStyle value itself, because a face that lacks some styles has
          // list positions that do not match the enum. With no entry selected the style stays as
          // it was.
          if (const auto data = SelectedData(kStyleListId))
            m_choice.style = static_cast<FaceStyle>(*data);
          UpdateSample();
        }
        return true;
      case kSizeListId:
        if (selection) {
          if (const auto data = SelectedData(kSizeListId))
            m_choice.points = static_cast<int>(*data);
          UpdateSample();
        } else if (typed) {
          // A typed size need not be in the list. Typing "14" sets 1 and then 14 when no limits
          // apply, while text that is not valid yet leaves the last good size without a message.
          const TypedSize size = ReadTypedSize(BoxText(kSizeListId), m_options.limits);
          if (size.verdict == TypedSize::Verdict::Valid) {
            m_choice.points = size.points;
            UpdateSample();
          }
        }
        return true;
      case kColorListId:
        if (selection) {
          if (const auto data = SelectedData(kColorListId)) m_choice.color = *data;
          UpdateSample();
        }
        return true;
      case kStrikeOutId:
      case kUnderlineId:
        // Either check box brings both states up to date, so the two cases share this code.
        m_choice.strikeOut = IsDlgButtonChecked(m_dialog, kStrikeOutId) == BST_CHECKED;
        m_choice.underline = IsDlgButtonChecked(m_dialog, kUnderlineId) == BST_CHECKED;
        UpdateSample();
        return true;
      case IDOK:
        // When a box is refused the dialog stays open for the user to correct it.
        if (AcceptTypedChoice()) EndDialog(m_dialog, id);
        return true;
      case IDCANCEL:
        EndDialog(m_dialog, id);
        return true;
      default:
        return false;
    }
  }

 private:
  std::string BoxText(int box) const {
    char text[256] = {};
    GetDlgItemText(m_dialog, box, text, sizeof text);
    return text;
  }

  // The face the Font box names: the one of that name, or the entry the
  // typing led the list to (a name's first letters are enough).
  const CatalogFace* TypedFace() const {
    const std::string text = BoxText(kFaceListId);
    // An exact name comes first, so "Arial" finds that face even if the list has moved to a longer
    // name such as "Arial Black".
    if (const CatalogFace* face = FindFace(m_catalog, text)) return face;
    const CatalogFace* selected = SelectedFace();
    if (!text.empty() && selected != nullptr && StartsWithIgnoringCase(selected->name, text)) {
      return selected;
    }
    return nullptr;
  }

  std::optional<FaceStyle> TypedStyle(const CatalogFace& face) const {
    const std::string text = BoxText(kStyleListId);
    // The first match in FaceStyle order wins: "b" gives Bold where the face has it, and "Bold
    // Italic" gives only that style, since "Bold" is shorter than the text. A style this face
    // lacks is not found, so "Regular" is refused for the System font.
    for (const FaceStyle style : face.styles) {
      if (!text.empty() && StartsWithIgnoringCase(StyleName(style), text)) return style;
    }
    return std::nullopt;
  }

  // A box whose text is no answer: the user is told so, and the focus goes
  // back to it with its text selected.
  void Refuse(int box, const std::string& message) {
    MessageBox(m_dialog, message.c_str(), "Font", MB_OK | MB_ICONEXCLAMATION);
    SetFocus(GetDlgItem(m_dialog, box));
    // The high word 0xFFFF is -1 as an end position, which extends the selection to the end of the
    // text.
    SendDlgItemMessage(m_dialog, box, CB_SETEDITSEL, 0, MAKELPARAM(0, 0xFFFF));
  }

  // OK: what the three boxes say becomes the choice, or the first box that
  // says nothing usable is refused.
  bool AcceptTypedChoice() {
    // The face is settled first because the style is looked up among its styles. m_choice is not
    // touched until all three boxes have passed, so a refusal leaves it unchanged.
    const CatalogFace* face = TypedFace();
    if (face == nullptr) {
      Refuse(kFaceListId, kNoSuchFace);
      return false;
    }
    const std::optional<FaceStyle> style = TypedStyle(*face);
    if (!style) {
      Refuse(kStyleListId, kNoSuchStyle);
      return false;
    }
    const TypedSize size = ReadTypedSize(BoxText(kSizeListId), m_options.limits);
    if (size.verdict != TypedSize::Verdict::Valid) {
      Refuse(kSizeListId, size.verdict == TypedSize::Verdict::NotANumber
                              ? std::string(kSizeNotANumber)
                              : "Size must be between " + std::to_string(size.minimum) + " and " +
                                    std::to_string(size.maximum) + " points.");
      return false;
    }
    m_choice.face = face->name;
    m_choice.style = *style;
    // A face with fixed sizes takes its nearest one, so 12 typed for the System font is returned
    // as 10.
    m_choice.points = SizeOnFace(*face, size.points);
    return true;
  }

  void CreateSample() {
    RECT rect = kSampleRect;
    // The rectangle is in dialog units and becomes pixels here, so width and height must be
    // computed afterwards.
    MapDialogRect(m_dialog, &rect);
    CreateWindow(kFontSampleClassName, "", WS_CHILD | WS_VISIBLE, rect.left, rect.top,
                 rect.right - rect.left, rect.bottom - rect.top, m_dialog,
                 HMENU(static_cast<DWORD>(kSampleId)), HINSTANCE(), nullptr);
  }

  void AddItem(int list, const std::string& text, DWORD data) {
    // The data is attached at the index the list reports, so it stays with its text wherever the
    // entry was placed. A negative index means the entry was not added.
    const LRESULT index =
        SendDlgItemMessage(m_dialog, list, CB_ADDSTRING, 0, LParamFromPointer(text.c_str()));
    if (index >= 0) {
      SendDlgItemMessage(m_dialog, list, CB_SETITEMDATA, static_cast<WPARAM>(index),
                         static_cast<LPARAM>(data));
    }
  }

  void Select(int list, int index) {
    SendDlgItemMessage(m_dialog, list, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
  }

  std::optional<std::size_t> SelectedData(int list) const {
    const LRESULT index = SendDlgItemMessage(m_dialog, list, CB_GETCURSEL, 0, 0);
    // A negative index means that no entry is selected, as when typed text matches nothing.
    if (index < 0) return std::nullopt;
    return static_cast<std::size_t>(
        SendDlgItemMessage(m_dialog, list, CB_GETITEMDATA, static_cast<WPARAM>(index), 0));
  }

  const CatalogFace* SelectedFace() const {
    const auto data = SelectedData(kFaceListId);
    // The range check also catches a failed item data query, which arrives as a huge index.
    return data && *data < m_catalog.size() ? &m_catalog[*data] : nullptr;
  }

  // Goes by the name in the choice, whereas SelectedFace goes by the list's current entry. The two
  // differ while a new selection is being handled.
  const CatalogFace* ChosenFace() const { return FindFace(m_catalog, m_choice.face); }

  // The style and size lists hold what the chosen face has.
  void FaceChanged() {
    const CatalogFace* face = ChosenFace();
    // Both lists are emptied even when the face is unknown, so no entries of an earlier face
    // remain.
    SendDlgItemMessage(m_dialog, kStyleListId, CB_RESETCONTENT, 0, 0);
    SendDlgItemMessage(m_dialog, kSizeListId, CB_RESETCONTENT, 0, 0);
    if (face == nullptr) return;
    for (std::size_t i = 0; i < face->styles.size(); ++i) {
      AddItem(kStyleListId, std::string(StyleName(face->styles[i])),
              static_cast<DWORD>(face->styles[i]));
      if (face->styles[i] == m_choice.style) Select(kStyleListId, static_cast<int>(i));
    }
    // The chosen size can be missing here when the request's limits exclude it, and then no size
    // is selected.
    const std::vector<int> sizes = ListedSizes(*face, m_choice.points, m_options.limits);
    for (std::size_t i = 0; i < sizes.size(); ++i) {
      AddItem(kSizeListId, std::to_string(sizes[i]), static_cast<DWORD>(sizes[i]));
      if (sizes[i] == m_choice.points) Select(kSizeListId, static_cast<int>(i));
    }
    SetDlgItemText(m_dialog, kDescriptionId,
                   face->scalable ? kScalableDescription : kRasterDescription);
    UpdateSample();
  }

  void UpdateSample() {
    const CatalogFace* face = ChosenFace();
    if (face == nullptr) return;
    // Without effects the colour list is hidden, so the sample is black whatever colour the choice
    // holds.
    const COLORREF color = m_options.effects ? kStandardColors[m_choice.color].color : RGB(0, 0, 0);
    ShowFontSample(GetDlgItem(m_dialog, kSampleId), LogFontOf(m_choice, *face), color);
  }

  // Only a reference is kept, so the catalog must outlive the session.
  const std::vector<CatalogFace>& m_catalog;
  FontChoice m_choice;
  FontDialogOptions m_options;
  HWND m_dialog;
};

// The open dialogs' sessions, by dialog handle (a timer's procedure could
// open a second chooser while the first waits).
std::map<DWORD, FontDialogSession*>& Sessions() {
  static std::map<DWORD, FontDialogSession*> sessions;
  return sessions;
}

BOOL FontDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    auto* session = static_cast<FontDialogSession*>(PointerFromLParam(lParam));
    if (session == nullptr) return TRUE;
    // Filed before Open, since filling the controls can send WM_COMMAND back to this procedure,
    // which then needs to find the session.
    Sessions()[dialog.value] = session;
    session->Open(dialog);
    return TRUE;
  }
  const auto found = Sessions().find(dialog.value);
  // Messages that arrive before WM_INITDIALOG or after WM_DESTROY have no session and get the
  // default handling.
  if (found == Sessions().end()) return FALSE;
  if (message == WM_DESTROY) {
    // The session lives on RunFontDialog's stack, so the pointer must not stay in the map once the
    // dialog is gone.
    Sessions().erase(found);
    return FALSE;
  }
  if (message == WM_COMMAND) {
    // In the 16-bit message layout wParam is the control's id and the high word of lParam is the
    // notification code.
    return found->second->Command(wParam, HIWORD(static_cast<DWORD>(lParam))) ? TRUE : FALSE;
  }
  return FALSE;
}

}  // namespace

std::optional<FontChoice> RunFontDialog(const std::vector<CatalogFace>& catalog,
                                        const FontChoice& initial,
                                        const FontDialogOptions& options) {
  // The template and the sample class are looked up by name, so both must be registered before the
  // dialog is created.
  RegisterFontDialogTemplate();
  RegisterFontSampleClass();
  FontDialogSession session(catalog, initial, options);
  const int result = DialogBoxParam(HINSTANCE(), kFontDialogName, options.owner, FontDialogProc,
                                    LParamFromPointer(&session));
  // Cancel and a dialog that could not be created both end here, and the caller gets no choice.
  if (result != IDOK) return std::nullopt;
  return session.Choice();
}

}  // namespace commdlg
