#pragma once

// The catalog's constant texts. Every constant's value is its own name.

// The product lines.
#define MORV_VAXEL_PRODUCT_LIST(X) \
    X(Basas) \
    X(Bifon) \
    X(Bifor) \
    X(Bilek) \
    X(Bofan) \
    X(Bukar) \
    X(Bulal) \
    X(Buton) \
    X(Dabon) \
    X(Dapul) \
    X(Daran) \
    X(Datur) \
    X(Deval) \
    X(Dikik) \
    X(Dolis) \
    X(Dopin) \
    X(Dudul) \
    X(Falon) \
    X(Fatan) \
    X(Fazos) \
    X(Fenin) \
    X(Fiven) \
    X(Fodir) \
    X(Forel) \
    X(Fotek) \
    X(Funir) \
    X(Futes) \
    X(Gakuk) \
    X(Golvu) \
    X(Goval) \
    X(Gukes) \
    X(Guzul) \
    X(Kakar) \
    X(Kidas) \
    X(Kinik) \
    X(Kodas) \
    X(Kokuk) \
    X(Kumuk) \
    X(Kunek) \
    X(Kutuk) \
    X(Laror) \
    X(Lemal) \
    X(Letus) \
    X(Limuk) \
    X(Lobos) \
    X(Lorok) \
    X(Lovul) \
    X(Ludos) \
    X(Meges) \
    X(Mesin) \
    X(Mifas) \
    X(Minos) \
    X(Mopol) \
    X(Mukik) \
    X(Mupus) \
    X(Mutes) \
    X(Muvus) \
    X(Nakol) \
    X(Nevun) \
    X(Nisis) \
    X(Niton) \
    X(Nobis) \
    X(Nobun) \
    X(Nuvin) \
    X(Pakwe) \
    X(Pikin) \
    X(Pikor) \
    X(Pitun) \
    X(Posos) \
    X(Putel) \
    X(Raful) \
    X(Resir) \
    X(Retal) \
    X(Rolok) \
    X(Ropur) \
    X(Runus) \
    X(Segos) \
    X(Sigur) \
    X(Sikur) \
    X(Sison) \
    X(Sogur) \
    X(Sovik) \
    X(Tamos) \
    X(Tazeb) \
    X(Tazir) \
    X(Tibin) \
    X(Todek) \
    X(Togok) \
    X(Tugul) \
    X(Valus) \
    X(Vamel) \
    X(Vebak) \
    X(Vepan) \
    X(Viban) \
    X(Vital) \
    X(Vitis) \
    X(Vivok) \
    X(Vogak) \
    X(Vomus) \
    X(Vones) \
    X(Voves) \
    X(Vozik) \
    X(Vupin) \
    X(Vuxol) \
    X(Zegul) \
    X(Zemra) \
    X(Zezen) \
    X(Zibuk) \
    X(Zikin) \
    X(Zikok) \
    X(Zomal) \
    X(Zonun) \
    X(Zosor) \
    X(Zosos) \
    X(Zozal) \
    X(Zugun) \
    X(Zunen) \
    X(Zupen)

// OEM variants. Microsoft and MICROSOFT are two constants; detectors write
// one or the other.
#define MORV_VAXEL_OEM_LIST(X) \
    X(Generic) \
    X(Channel) \
    X(Microsoft) \
    X(MICROSOFT) \
    X(Vaxel) \
    X(Bodun) \
    X(Gapal) \
    X(Gisor) \
    X(Gubas) \
    X(Kutis) \
    X(Laruk) \
    X(Liros) \
    X(Mever) \
    X(Mimol) \
    X(Namul) \
    X(Neden) \
    X(Neser) \
    X(Ninul) \
    X(Rezir) \
    X(Safik) \
    X(Sazir) \
    X(Taken) \
    X(Tumal)

// Protocols a product record names.
#define MORV_VAXEL_PROTOCOL_LIST(X) \
    X(ATA) \
    X(NVME) \
    X(SCSI) \
    X(SXP) \
    X(UART)

// Form factors. M2 and M_2 are two different values; both occur.
#define MORV_VAXEL_FORM_FACTOR_LIST(X) \
    X(AIC) \
    X(E1) \
    X(EDSFF_1U_Long) \
    X(EDSFF_Short) \
    X(M2) \
    X(M_2) \
    X(M_2_110mm) \
    X(M_2_2080) \
    X(Zarlen) \
    X(SFF) \
    X(SFF_7mm) \
    X(SiP) \
    X(U_2_15mm) \
    X(_2242) \
    X(_2280) \
    X(_2_5) \
    X(_2_5in) \
    X(_7mm) \
    X(x4_AIC) \
    X(x8) \
    X(x8_AIC)
