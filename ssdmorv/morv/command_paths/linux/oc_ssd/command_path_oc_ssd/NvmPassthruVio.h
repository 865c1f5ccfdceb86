// The LightNVM vector pass-through request. The interface has left the kernel
// and its header with it, so the layout is kept here, checked byte by byte.
#pragma once

#include <cstddef>
#include <cstdint>

namespace morv {
namespace command_paths {
namespace oc_ssd {

// The first 64 bytes mirror an NVMe submission entry, which lets a ready entry be copied straight
// over them. The fields from metadata to ppa_list reuse the entry's pointer area and dwords 10 and
// 11, and the last 16 bytes exist only in this request.
struct nvm_passthru_vio {
    uint8_t opcode;
    uint8_t flags;
    uint8_t rsvd[2];
    uint32_t nsid;
    uint32_t cdw2;
    uint32_t cdw3;
    uint64_t metadata;
    uint64_t addr;
    uint32_t metadata_len;
    uint32_t data_len;
    // Holds a pointer to the address list, or the address itself when nppas is 0.
    uint64_t ppa_list;
    // Zero-based, and the low half of dword 12: 12 * 4 = 48, the offset checked below.
    uint16_t nppas;
    uint16_t control;
    uint32_t cdw13;
    uint32_t cdw14;
    uint32_t cdw15;
    uint64_t status;
    // Written by the driver and read back after the call.
    uint32_t result;
    uint32_t timeout_ms;
};

// The size is also part of both request codes below, where 80 appears as 0x50; a changed structure
// would no longer match them.
static_assert(sizeof(nvm_passthru_vio) == 80, "nvm_passthru_vio is 80 bytes");
static_assert(offsetof(nvm_passthru_vio, opcode) == 0, "opcode at 0");
static_assert(offsetof(nvm_passthru_vio, flags) == 1, "flags at 1");
static_assert(offsetof(nvm_passthru_vio, rsvd) == 2, "rsvd at 2");
static_assert(offsetof(nvm_passthru_vio, nsid) == 4, "nsid at 4");
static_assert(offsetof(nvm_passthru_vio, cdw2) == 8, "cdw2 at 8");
static_assert(offsetof(nvm_passthru_vio, cdw3) == 12, "cdw3 at 12");
static_assert(offsetof(nvm_passthru_vio, metadata) == 16, "metadata at 16");
static_assert(offsetof(nvm_passthru_vio, addr) == 24, "addr at 24");
static_assert(offsetof(nvm_passthru_vio, metadata_len) == 32, "metadata_len at 32");
static_assert(offsetof(nvm_passthru_vio, data_len) == 36, "data_len at 36");
static_assert(offsetof(nvm_passthru_vio, ppa_list) == 40, "ppa_list at 40");
static_assert(offsetof(nvm_passthru_vio, nppas) == 48, "nppas at 48");
static_assert(offsetof(nvm_passthru_vio, control) == 50, "control at 50");
static_assert(offsetof(nvm_passthru_vio, cdw13) == 52, "cdw13 at 52");
static_assert(offsetof(nvm_passthru_vio, cdw14) == 56, "cdw14 at 56");
static_assert(offsetof(nvm_passthru_vio, cdw15) == 60, "cdw15 at 60");
static_assert(offsetof(nvm_passthru_vio, status) == 64, "status at 64");
static_assert(offsetof(nvm_passthru_vio, result) == 72, "result at 72");
static_assert(offsetof(nvm_passthru_vio, timeout_ms) == 76, "timeout_ms at 76");

// _IOWR('L', 0x41 / 0x43, struct nvm_passthru_vio).
constexpr unsigned long NVME_NVM_IOCTL_ADMIN_VIO = 0xC0504C41UL;
// Reading from the top, 0xC0 marks data going both ways, 0x50 is the size, 0x4C is 'L' and 0x43
// the number.
constexpr unsigned long NVME_NVM_IOCTL_IO_VIO = 0xC0504C43UL;

}  // namespace oc_ssd
}  // namespace command_paths
}  // namespace morv
