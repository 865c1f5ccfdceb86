/*
 * Emulates a SATA drive behind a SCSI/ATA translation layer. The entry point unpacks a 12- or
 * 16-byte ATA PASS-THROUGH CDB into ATA registers, journals the call, runs the command against the
 * drive's stored state, lets injected results override the outcome, and finally packs the
 * registers into sense data of the chosen layout. Logs, power mode and held microcode persist
 * between commands, so a write or download changes what later calls see. The identify class builds
 * the 512-byte IDENTIFY DEVICE sector from 16-bit words.
 */
#include "sim/SimSatDrive.h"

#include <algorithm>

namespace morv {
namespace sim {

namespace {

constexpr uint8_t opAtaPassThrough12 = 0xA1;
constexpr uint8_t opAtaPassThrough16 = 0x85;

constexpr uint8_t ataIdentifyDevice = 0xEC;
constexpr uint8_t ataCheckPowerMode = 0xE5;
constexpr uint8_t ataDownloadMicrocode = 0x92;
constexpr uint8_t ataSmart = 0xB0;
constexpr uint8_t ataReadLogExt = 0x2F;
constexpr uint8_t ataReadLogDmaExt = 0x47;
constexpr uint8_t ataVendorFb = 0xFB;
constexpr uint8_t ataWriteLogExt = 0x3F;
constexpr uint8_t ataReadDma = 0xC8;
constexpr uint8_t ataStandbyImmediate = 0xE0;

constexpr uint8_t smartReadData = 0xD0;
constexpr uint8_t smartEnable = 0xD8;
constexpr uint8_t smartDisable = 0xD9;
constexpr uint8_t smartReadLog = 0xD5;
constexpr uint8_t smartReturnStatus = 0xDA;

// The two status values differ in bit 0, the error bit, which is what execute() tests to decide
// whether a command failed.
constexpr uint8_t statusReady = 0x50;
constexpr uint8_t statusError = 0x51;
constexpr uint8_t errorAbort = 0x04;

constexpr uint8_t senseKeyRecoveredError = 0x01;
constexpr uint8_t senseKeyIllegalRequest = 0x05;
constexpr uint8_t senseKeyAbortedCommand = 0x0B;
// ATA PASS-THROUGH INFORMATION AVAILABLE.
constexpr uint8_t ascqPassThroughInformation = 0x1D;

constexpr size_t page = 512;

}  // namespace

SimAtaIdentify::SimAtaIdentify() : words{} {
    setModel("VAXEL SIM SATA SSD");
    setSerial("SIMSATA0001");
    setFirmware("F001");
}

SimAtaIdentify& SimAtaIdentify::setWord(unsigned index, uint16_t value) {
    words.at(index) = value;
    return *this;
}

uint16_t SimAtaIdentify::word(unsigned index) const {
    return words.at(index);
}

// Text is cut or space-padded to two characters per word, the first in the high byte. "F001" at
// word 23 becomes 4630h and 3031h. Since bytes() sends the low byte first, the host receives
// "0F10" and has to swap each pair, as ATA strings require.
SimAtaIdentify& SimAtaIdentify::setString(unsigned firstWord, unsigned wordCount, const std::string& text) {
    std::string padded = text.substr(0, wordCount * 2);
    padded.resize(wordCount * 2, ' ');
    for (unsigned i = 0; i < wordCount; ++i) {
        words.at(firstWord + i) = static_cast<uint16_t>((static_cast<uint8_t>(padded[2 * i]) << 8) |
                                                        static_cast<uint8_t>(padded[2 * i + 1]));
    }
    return *this;
}

SimAtaIdentify& SimAtaIdentify::setModel(const std::string& model) {
    return setString(27, 20, model);
}

SimAtaIdentify& SimAtaIdentify::setSerial(const std::string& serial) {
    return setString(10, 10, serial);
}

SimAtaIdentify& SimAtaIdentify::setFirmware(const std::string& firmware) {
    return setString(23, 4, firmware);
}

// Sizes are stored in 16-bit words, low half in word 117 and high half in word 118: 4096 bytes
// gives 2048, so 0800h and 0. For 512 all three words are cleared, which also undoes an earlier
// larger size.
SimAtaIdentify& SimAtaIdentify::setLogicalSectorSize(uint32_t bytes) {
    if (bytes == 512) {
        return setWord(106, 0).setWord(117, 0).setWord(118, 0);
    }
    // Word 106: valid (bit 14), logical sector longer than 256 words (bit 12).
    const uint32_t words = bytes / 2;
    return setWord(106, 0x5000).setWord(117, static_cast<uint16_t>(words)).setWord(118, static_cast<uint16_t>(words >> 16));
}

// Returns word 255 to being computed, so a value given earlier through setRawWord255() is no
// longer sent.
SimAtaIdentify& SimAtaIdentify::setChecksumValid(bool valid) {
    checksumValid = valid;
    rawWord255 = false;
    return *this;
}

// From here on bytes() sends this word untouched, with neither signature nor checksum, until
// setChecksumValid() is called.
SimAtaIdentify& SimAtaIdentify::setRawWord255(uint16_t value) {
    words[255] = value;
    rawWord255 = true;
    return *this;
}

std::vector<uint8_t> SimAtaIdentify::bytes() const {
    std::vector<uint8_t> data(512, 0);
    for (unsigned i = 0; i < 256; ++i) {
        data[2 * i] = static_cast<uint8_t>(words[i]);
        data[2 * i + 1] = static_cast<uint8_t>(words[i] >> 8);
    }
    if (!rawWord255) {
        data[510] = 0xA5;
        unsigned sum = 0;
        for (size_t i = 0; i < 511; ++i) {
            sum += data[i];
        }
        // Makes all 512 bytes add up to 0 modulo 256. If the first 511 sum to xx34h, the byte is
        // CCh; if their low byte is 0, 256 wraps to 0. The invalid variant is one higher, so the
        // total comes to 1.
        data[511] = static_cast<uint8_t>(256 - (sum & 0xFF));
        if (!checksumValid) {
            data[511] = static_cast<uint8_t>(data[511] + 1);
        }
    }
    return data;
}

SimSatDrive::SimSatDrive() : smartData(page, 0) {}

SimSatDrive::~SimSatDrive() = default;

SimAtaIdentify& SimSatDrive::identify() {
    return identifyData;
}

void SimSatDrive::setSenseLayout(SenseLayout chosen) {
    layout = chosen;
}

void SimSatDrive::setPowerMode(uint8_t value) {
    mode = value;
}

uint8_t SimSatDrive::powerMode() const {
    return mode;
}

void SimSatDrive::setSmartData(const std::vector<uint8_t>& data) {
    smartData = data;
    smartData.resize(page, 0);
}

// SMART READ LOG, READ LOG EXT and WRITE LOG EXT share this map, so content set here is visible to
// each of them and can be overwritten by the host.
void SimSatDrive::setLog(uint8_t address, const std::vector<uint8_t>& pages) {
    logs[address] = pages;
}

void SimSatDrive::setVendorFbRecord(uint8_t feature, const std::vector<uint8_t>& record) {
    vendorFbRecords[feature] = record;
}

// Appends to records still waiting for this feature. They are handed out one per command, ahead of
// the record from setVendorFbRecord(), which answers again once the queue is empty.
void SimSatDrive::queueVendorFbRecords(uint8_t feature, const std::vector<std::vector<uint8_t>>& records) {
    std::deque<std::vector<uint8_t>>& queue = queuedVendorFbRecords[feature];
    queue.insert(queue.end(), records.begin(), records.end());
}

void SimSatDrive::setSmartThresholdExceeded(bool exceeded) {
    thresholdExceeded = exceeded;
}

void SimSatDrive::injectAtaResult(const AtaInjection& injection) {
    ataInjections.push_back(injection);
}

// The occurrence counts matching calls from now on, starting at 1: with 2, the first match passes
// unchanged and the second gets the injected result.
void SimSatDrive::injectAtaResultWhen(const AtaMatcher& matches, unsigned occurrence,
                                      const AtaInjection& injection) {
    keyedAtaInjections.push_back(KeyedAtaInjection{matches, occurrence, injection});
}

// Downloads are numbered from 1 over the drive's lifetime, and refused ones count too.
void SimSatDrive::refuseMicrocodeDownload(unsigned number) {
    refusedDownloads.insert(number);
}

std::vector<SimSatDrive::AtaCall> SimSatDrive::ataCalls() const {
    return ataJournal;
}

std::vector<SimSatDrive::MicrocodeDownload> SimSatDrive::microcodeDownloads() const {
    return downloads;
}

// Holds accepted blocks only, whereas microcodeDownloads() also lists the refused ones.
std::vector<uint8_t> SimSatDrive::microcodeImage() const {
    return heldMicrocode;
}

unsigned SimSatDrive::standbyImmediateCount() const {
    return standbyCount;
}

// Commands that succeed return from inside the switch. Breaking out of it means the command is not
// supported or its parameters are wrong, and ends in the common abort at the bottom.
SimSatDrive::Outcome SimSatDrive::run(const AtaCall& call) {
    Outcome outcome;
    outcome.status = statusReady;
    switch (call.command) {
    case ataIdentifyDevice:
        outcome.dataIn = identifyData.bytes();
        return outcome;
    case ataCheckPowerMode:
        outcome.count = mode;
        return outcome;
    case ataDownloadMicrocode: {
        MicrocodeDownload download;
        download.mode = call.feature;
        // The block count spans two registers, with lbaLow as its high byte: count 80h and lbaLow
        // 01h mean 384 blocks. The offset is split the same way over lbaMid and lbaHigh.
        download.blockCount = static_cast<uint16_t>(call.count | (call.lbaLow << 8));
        download.offset = static_cast<uint16_t>(call.lbaMid | (call.lbaHigh << 8));
        download.bytes = call.dataOut;
        downloads.push_back(download);
        // Count and offset are in 512-byte units whatever the logical sector.
        const size_t end = heldMicrocode.size() / page;
        // Blocks must arrive without gaps: after two downloads of 64 blocks the next offset has to
        // be 128, or 0 to start over. The data sent must also match the block count exactly.
        const bool wellFormed = call.dataOut.size() == static_cast<size_t>(download.blockCount) * page &&
                                (download.offset == 0 || download.offset == end);
        // The current download is already in the list, so the size is its own 1-based number.
        if (refusedDownloads.count(static_cast<unsigned>(downloads.size())) != 0 || !wellFormed) {
            outcome.status = 0x51;
            outcome.error = 0x04;
            return outcome;
        }
        // A restart drops the old image only after the checks have passed; a refused download
        // leaves the held image as it was.
        if (download.offset == 0) {
            heldMicrocode.clear();
        }
        heldMicrocode.insert(heldMicrocode.end(), call.dataOut.begin(), call.dataOut.end());
        return outcome;
    }
    case ataSmart:
        // SMART commands carry the signature 4Fh/C2h in these two registers; without it the
        // command is aborted.
        if (call.lbaMid != 0x4F || call.lbaHigh != 0xC2) {
            break;
        }
        switch (call.feature) {
        case smartReadData:
            outcome.dataIn = smartData;
            outcome.lbaMid = 0x4F;
            outcome.lbaHigh = 0xC2;
            return outcome;
        case smartReadLog: {
            auto found = logs.find(call.lbaLow);
            if (found == logs.end()) {
                // Leaves only the inner switch; the break after that switch then leads to the
                // abort.
                break;
            }
            outcome.dataIn = found->second;
            // The log is cut or zero-padded to the number of sectors asked for, so the reply
            // length follows the request and not the stored log.
            outcome.dataIn.resize(static_cast<size_t>(call.count) * page, 0);
            outcome.lbaMid = 0x4F;
            outcome.lbaHigh = 0xC2;
            return outcome;
        }
        case smartReturnStatus:
            // The health verdict travels in the registers alone: the signature comes back
            // unchanged when all is well, and as F4h/2Ch when a threshold is exceeded. The host
            // needs sense data to see it.
            outcome.lbaMid = thresholdExceeded ? 0xF4 : 0x4F;
            outcome.lbaHigh = thresholdExceeded ? 0x2C : 0xC2;
            return outcome;
        case smartEnable:
        case smartDisable:
            outcome.lbaMid = 0x4F;
            outcome.lbaHigh = 0xC2;
            return outcome;
        default:
            break;
        }
        break;
    case ataReadLogExt:
    case ataReadLogDmaExt: {
        auto found = logs.find(call.lbaLow);
        if (found == logs.end()) {
            break;
        }
        // The page number's high byte is in the previous register: previousLbaMid 1 and lbaMid 2
        // mean page 258.
        const size_t firstPage = static_cast<size_t>(call.lbaMid) | (static_cast<size_t>(call.previousLbaMid) << 8);
        size_t pages = static_cast<size_t>(call.count) | (static_cast<size_t>(call.previousCount) << 8);
        // A count of 0 stands for the maximum, 65536 pages.
        if (pages == 0) {
            pages = 65536;
        }
        const std::vector<uint8_t>& log = found->second;
        outcome.dataIn.assign(pages * page, 0);
        // Pages beyond the end of the stored log read as zeros instead of failing.
        for (size_t i = 0; i < outcome.dataIn.size() && firstPage * page + i < log.size(); ++i) {
            outcome.dataIn[i] = log[firstPage * page + i];
        }
        return outcome;
    }
    case ataWriteLogExt: {
        const size_t firstPage = static_cast<size_t>(call.lbaMid) | (static_cast<size_t>(call.previousLbaMid) << 8);
        // Creates the log when the address has none. Writing past the end grows it, with zeros in
        // any gap, and it never shrinks, so data outside the written range survives.
        std::vector<uint8_t>& log = logs[call.lbaLow];
        const size_t end = firstPage * page + call.dataOut.size();
        if (log.size() < end) {
            log.resize(end, 0);
        }
        std::copy(call.dataOut.begin(), call.dataOut.end(), log.begin() + static_cast<long>(firstPage * page));
        return outcome;
    }
    case ataVendorFb: {
        auto queued = queuedVendorFbRecords.find(call.feature);
        if (queued != queuedVendorFbRecords.end() && !queued->second.empty()) {
            outcome.dataIn = queued->second.front();
            queued->second.pop_front();
            outcome.dataIn.resize(static_cast<size_t>(call.count) * page, 0);
            return outcome;
        }
        auto found = vendorFbRecords.find(call.feature);
        if (found == vendorFbRecords.end()) {
            break;
        }
        outcome.dataIn = found->second;
        outcome.dataIn.resize(static_cast<size_t>(call.count) * page, 0);
        return outcome;
    }
    case ataReadDma:
        // The media holds zeros.
        outcome.dataIn.assign((call.count == 0 ? 256 : call.count) * page, 0);
        return outcome;
    case ataStandbyImmediate:
        ++standbyCount;
        // A following CHECK POWER MODE reports 0 until setPowerMode() sets another value.
        mode = 0x00;
        return outcome;
    default:
        break;
    }
    // Starts from a fresh outcome so that no register or data set before the break reaches the
    // host with the error.
    outcome = Outcome();
    outcome.status = statusError;
    outcome.error = errorAbort;
    return outcome;
}

// Packs the outcome registers into the selected layout. The additional length in byte 7 counts
// what follows the first 8 bytes, so it has to change with the buffer size: 14 of 22, 12 of 20 and
// 10 of 18.
std::vector<uint8_t> SimSatDrive::sense(const AtaCall& call, const Outcome& outcome, uint8_t senseKey) const {
    const uint8_t ascq = senseKey == senseKeyRecoveredError ? ascqPassThroughInformation : 0;
    std::vector<uint8_t> bytes;
    switch (layout) {
    // An 8-byte header followed by one 14-byte ATA status descriptor. This is the only layout that
    // carries the previous (high-order) register values in full.
    case SenseLayout::descriptor:
        bytes.assign(22, 0);
        bytes[0] = 0x72;
        bytes[1] = senseKey;
        bytes[2] = 0x00;
        bytes[3] = ascq;
        bytes[7] = 14;
        bytes[8] = 0x09;
        bytes[9] = 0x0C;
        bytes[10] = call.extended ? 0x01 : 0x00;
        bytes[11] = outcome.error;
        bytes[12] = outcome.previousCount;
        bytes[13] = outcome.count;
        bytes[14] = outcome.previousLbaLow;
        bytes[15] = outcome.lbaLow;
        bytes[16] = outcome.previousLbaMid;
        bytes[17] = outcome.lbaMid;
        bytes[18] = outcome.previousLbaHigh;
        bytes[19] = outcome.lbaHigh;
        bytes[20] = call.device;
        bytes[21] = outcome.status;
        break;
    case SenseLayout::fixedOld:
        bytes.assign(20, 0);
        bytes[0] = 0x70;
        bytes[2] = senseKey;
        bytes[7] = 12;
        bytes[8] = outcome.error;
        bytes[9] = outcome.status;
        bytes[10] = call.device;
        bytes[11] = outcome.count;
        bytes[12] = 0x00;
        bytes[13] = ascq;
        bytes[17] = outcome.lbaLow;
        bytes[18] = outcome.lbaMid;
        bytes[19] = outcome.lbaHigh;
        break;
    case SenseLayout::fixedSat:
        bytes.assign(18, 0);
        bytes[0] = 0xF0;
        bytes[2] = senseKey;
        bytes[3] = outcome.error;
        bytes[4] = outcome.status;
        bytes[5] = call.device;
        bytes[6] = outcome.count;
        bytes[7] = 10;
        // There is no room for the high-order registers here, so flags report them: 80h for an
        // extended command, 40h for a non-zero upper count, 20h for a non-zero upper LBA. An
        // extended command with only an upper LBA byte set gives A0h.
        bytes[8] = static_cast<uint8_t>((call.extended ? 0x80 : 0x00) |
                                        (outcome.previousCount != 0 ? 0x40 : 0x00) |
                                        ((outcome.previousLbaLow | outcome.previousLbaMid | outcome.previousLbaHigh) != 0
                                             ? 0x20
                                             : 0x00));
        bytes[9] = outcome.lbaLow;
        bytes[10] = outcome.lbaMid;
        bytes[11] = outcome.lbaHigh;
        bytes[12] = 0x00;
        bytes[13] = ascq;
        break;
    case SenseLayout::goodWithoutSense:
        break;
    }
    return bytes;
}

// The CDB must hold at least one byte, as the opcode is read before its length is checked. A CDB
// that is not a complete ATA PASS-THROUGH is refused without being journalled or using up an
// injection.
SimSgDevice::Reply SimSatDrive::execute(const Request& request) {
    const std::vector<uint8_t>& cdb = request.cdb;
    Reply reply;
    AtaCall call;
    bool checkCondition = false;
    if (cdb[0] == opAtaPassThrough12 && cdb.size() >= 12) {
        call.protocol = (cdb[1] >> 1) & 0x0F;
        // This bit is the host's request to get the registers back even after success.
        checkCondition = (cdb[2] & 0x20) != 0;
        call.feature = cdb[3];
        call.count = cdb[4];
        call.lbaLow = cdb[5];
        call.lbaMid = cdb[6];
        call.lbaHigh = cdb[7];
        call.device = cdb[8];
        call.command = cdb[9];
    } else if (cdb[0] == opAtaPassThrough16 && cdb.size() >= 16) {
        call.extended = (cdb[1] & 0x01) != 0;
        call.protocol = (cdb[1] >> 1) & 0x0F;
        checkCondition = (cdb[2] & 0x20) != 0;
        call.previousFeature = cdb[3];
        call.feature = cdb[4];
        call.previousCount = cdb[5];
        call.count = cdb[6];
        call.previousLbaLow = cdb[7];
        call.lbaLow = cdb[8];
        call.previousLbaMid = cdb[9];
        call.lbaMid = cdb[10];
        call.previousLbaHigh = cdb[11];
        call.lbaHigh = cdb[12];
        call.device = cdb[13];
        call.command = cdb[14];
    } else {
        reply.scsiStatus = statusCheckCondition;
        reply.sense = fixedSense(senseKeyIllegalRequest, 0x20, 0);
        return reply;
    }
    call.dataOut = request.dataOut;
    ataJournal.push_back(call);

    // The command runs before any injection is applied, so its effects on the drive, such as
    // stored microcode or a power mode change, remain even when a failure is reported.
    Outcome outcome = run(call);
    std::optional<uint8_t> injectedKey;
    // Replaces status, error and sense key, and lbaLow only if one is given; the other registers
    // and the data keep what run() produced.
    auto inject = [&](const AtaInjection& injection) {
        outcome.status = injection.status;
        outcome.error = injection.error;
        injectedKey = injection.senseKey;
        if (injection.lbaLow) {
            outcome.lbaLow = *injection.lbaLow;
        }
    };
    // One queued injection is used per command, whatever the command is. Keyed ones are applied
    // afterwards and so win when both hit the same call.
    if (!ataInjections.empty()) {
        inject(ataInjections.front());
        ataInjections.pop_front();
    }
    for (auto keyed = keyedAtaInjections.begin(); keyed != keyedAtaInjections.end();) {
        // The countdown is reached only when the matcher accepts the call, so other commands do
        // not use up occurrences. An entry is erased once it has fired.
        if (keyed->matches(call) && --keyed->remaining == 0) {
            inject(keyed->injection);
            keyed = keyedAtaInjections.erase(keyed);
        } else {
            ++keyed;
        }
    }
    reply.dataIn = outcome.dataIn;

    const bool failed = (outcome.status & 0x01) != 0;
    const uint8_t senseKey = injectedKey ? *injectedKey : (failed ? senseKeyAbortedCommand : senseKeyRecoveredError);
    // Sense data is left out when the layout has none, which hides even a failed status from the
    // host, or when the command succeeded, the registers were not requested and no key was
    // injected.
    if (layout == SenseLayout::goodWithoutSense || (!checkCondition && !failed && !injectedKey)) {
        reply.scsiStatus = statusGood;
        return reply;
    }
    reply.scsiStatus = statusCheckCondition;
    reply.sense = sense(call, outcome, senseKey);
    return reply;
}

}  // namespace sim
}  // namespace morv
