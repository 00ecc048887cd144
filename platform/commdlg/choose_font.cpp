// The request's fields in and out of the Font dialog.
#include "platform/commdlg/choose_font.h"

#include <algorithm>
#include <cstring>

#include "platform/commdlg/font_catalog.h"
#include "platform/commdlg/font_choice.h"
#include "platform/commdlg/font_dialog.h"
#include "platform/commdlg/standard_colors.h"
#include "platform/gdi/font_list.h"
#include "platform/user/user.h"

namespace commdlg {
namespace {

// A request is checked, turned into a FontChoice, edited in the dialog and written back to the
// caller's structure. A refused or cancelled request returns before the first write, so the
// caller's font, colour and style stay as they were. One catalog, built anew for each call, serves
// the first choice, the dialog and the final lookup of the face.
constexpr DWORD kCallerCodeFlags =
    CF_ENABLEHOOK | CF_ENABLETEMPLATE | CF_ENABLETEMPLATEHANDLE | CF_APPLY;

bool Serviceable(const CHOOSEFONT& request) {
  if (request.lStructSize != kChooseFontStructSize || request.lpLogFont == nullptr) return false;
  if ((request.Flags & CF_SCREENFONTS) == 0 || (request.Flags & kCallerCodeFlags) != 0)
    return false;
  // The limits must be in order, because std::clamp is undefined when the lower one is greater.
  return (request.Flags & CF_LIMITSIZE) == 0 || request.nSizeMin <= request.nSizeMax;
}

// The em of the font as the screen would draw it. A positive height asks
// for a cell, which holds the em and the internal leading above it.
int EmPixelsOf(const LOGFONT& font) {
  // A height of -16 asks for an em of 16 directly. A positive one has to be measured: a cell of 20
  // with 4 of internal leading also gives 16.
  if (font.lfHeight <= 0) return -font.lfHeight;
  const HFONT realised = CreateFontIndirect(&font);
  if (!realised) return 0;
  const HDC dc = GetDC(HWND());
  const HGDIOBJ previous = SelectObject(dc, realised);
  TEXTMETRIC metrics;
  GetTextMetrics(dc, &metrics);
  // A font still selected into a device context must not be deleted, so the previous one goes back
  // first.
  SelectObject(dc, previous);
  ReleaseDC(HWND(), dc);
  DeleteObject(realised);
  return metrics.tmHeight - metrics.tmInternalLeading;
}

void CopyText(std::string_view text, LPSTR buffer, std::size_t size) {
  // The size must be at least 1; a buffer of 32 takes 31 characters and the terminator.
  const std::size_t length = std::min(text.size(), size - 1);
  std::memcpy(buffer, text.data(), length);
  buffer[length] = '\0';
}

}  // namespace

BOOL ChooseFont(CHOOSEFONT* request) {
  if (request == nullptr || !Serviceable(*request)) return FALSE;
  const bool effects = (request->Flags & CF_EFFECTS) != 0;
  SizeLimits limits;
  if ((request->Flags & CF_LIMITSIZE) != 0)
    limits = SizeLimits{request->nSizeMin, request->nSizeMax};

  const std::vector<CatalogFace> catalog = BuildCatalog(gdi::ListFontFamilies());
  InitialRequest initial;
  if ((request->Flags & CF_INITTOLOGFONTSTRUCT) != 0) {
    initial.font = request->lpLogFont;
    initial.emPixels = EmPixelsOf(*request->lpLogFont);
  }
  if (effects) initial.color = request->rgbColors;
  if ((request->Flags & CF_USESTYLE) != 0 && request->lpszStyle != nullptr) {
    // The view points into the caller's buffer, which is not written until the dialog is over.
    // strnlen stops at the buffer's size if no terminator is found.
    initial.styleName =
        std::string_view(request->lpszStyle, strnlen(request->lpszStyle, LF_FACESIZE));
  }
  FontChoice choice = InitialChoice(catalog, initial);
  if (limits.maximum > 0) choice.points = std::clamp(choice.points, limits.minimum, limits.maximum);

  const std::optional<FontChoice> chosen =
      RunFontDialog(catalog, choice, FontDialogOptions{request->hwndOwner, effects, limits});
  const CatalogFace* face = chosen ? FindFace(catalog, chosen->face) : nullptr;
  if (face == nullptr) return FALSE;

  *request->lpLogFont = LogFontOf(*chosen, *face);
  // The structure counts in tenths of a point, so 12 points become 120.
  request->iPointSize = chosen->points * 10;
  request->nFontType = FontTypeOf(*chosen, *face);
  if (effects) request->rgbColors = kStandardColors[chosen->color].color;
  // Windows takes a style buffer to be a face name's size.
  if (request->lpszStyle != nullptr)
    CopyText(StyleName(chosen->style), request->lpszStyle, LF_FACESIZE);
  return TRUE;
}

}  // namespace commdlg
