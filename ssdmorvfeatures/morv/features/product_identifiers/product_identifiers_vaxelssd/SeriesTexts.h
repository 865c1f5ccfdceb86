#pragma once

// Family texts that more than one detector or decoder writes, held once so that
// they cannot drift apart. They are character arrays, not strings, so that the
// catalog tables can point at them during constant initialisation.
namespace morv {
namespace features {
namespace product_identifiers {
namespace vaxel_ssd {
namespace series_texts {

// The family of a Vaxel drive whose product names no series.
extern const char genericFamily[];

// Series that both a catalog detector and the serial-number decoder name.
extern const char nobisSeries[];
extern const char putelSeries[];
extern const char todekSeries[];
extern const char mopolSecondSeries[];  // the second of Mopol's two series
extern const char nuvinSeries[];

// Series that detectors of several product lines write.
extern const char sovikSeries[];        // Sovik, Tazir and Laror
extern const char mutesSeries[];        // Mutes and Dabon
extern const char tamosFirstSeries[];   // Tamos's first and Fatan's first
extern const char tamosSecondSeries[];  // Tamos's second and Fatan's third
extern const char segosFirstSeries[];   // Segos's first and Vogak's second
extern const char segosThirdSeries[];   // Segos's third and Vogak's first
extern const char mukikFirstSeries[];   // Mukik's first and Datur's first
extern const char mukikSecondSeries[];  // Mukik's second and Datur's second
extern const char futesFirstSeries[];   // Futes's first and Zibuk's first
extern const char futesSecondSeries[];  // Futes's second, Zibuk's second and Fenin's third
extern const char falonSeries[];        // Falon and the second of Vitis's
extern const char vepanSeries[];        // Vepan and Resir's memory series
extern const char dudulSeries[];        // Dudul, Mifas, Basas and Pitun
extern const char nakolFirstSeries[];   // Nakol's first and Bofan's first
extern const char nakolThirdSeries[];   // Nakol's third and Bofan's second
extern const char tugulSeries[];        // Tugul, Letus and Kodas
extern const char fivenFirstSeries[];   // Fiven's first and Funir's first
extern const char fivenSecondSeries[];  // Fiven's second and Funir's second
extern const char zomalSeries[];        // Zomal, Bifon and Gukes
extern const char fotekSeries[];        // Fotek and Ropur
extern const char fodirSeries[];        // Fodir and Pikin

}  // namespace series_texts
}  // namespace vaxel_ssd
}  // namespace product_identifiers
}  // namespace features
}  // namespace morv
