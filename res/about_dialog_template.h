// The about box "ABOUT".
#pragma once

void RegisterAboutDialogTemplate();
