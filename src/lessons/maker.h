// The maker's contact details shown in the About box, on the introduction screen and on the last page.
#pragma once

inline constexpr char kMakerWebAddress[] = "www.pexa.example";
