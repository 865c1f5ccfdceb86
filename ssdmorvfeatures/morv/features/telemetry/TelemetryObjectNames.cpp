/*
 * Maps a numeric object token to a readable name. The tokens fall into three separate ranges, so
 * each range has its own array of names, and a small table of runs ties an array to its first
 * token. A lookup finds the run that holds the token and uses the distance from the first token as
 * the array index. Everything here is constant, so no set-up is needed and no state changes
 * between calls. The log decoder uses the result only for the TokenName property in verbose mode;
 * it picks the structure to decode with by the number itself.
 */
#include "morv/features/telemetry/TelemetryObjectNames.h"

#include <cstddef>
#include <iterator>

namespace morv {
namespace features {
namespace telemetry {

namespace {

// The firmware's names of its telemetry objects, in three runs of
// consecutive tokens.
const char* const lowTokens[] = {
    "Assertdump", "FwSideTrace", "BlSideTrace", "Nlog", "DpEventDump", "Bis", "ThermalSensor",
    "SmartPowerOnSnapshot", "ThermalStats", "LLFState", "InitState", "LEDStatus", "MNmiMsg",
    "PreCoreStatsHolder", "CoreStatsHolder", "MFlowCtl", "TransportStats", "PssDebugTrace", "MMiCmdCtx",
    "TapStats", "NplCmdStateInfo", "MMicp", "MMicInfo", "MMiEventCtx", "MMiEventCtxDisableSecRevChk",
    "MMiEventCtxFwUpdateLock", "MMiEvntCtxFwUpd", "MCfg", "CoreInfo", "MMiMicpEvent", "MMiCmdCfg",
    "MMiNmiEvent", "MMiCmdResp", "MMiMctrlEvent", "MDebugStartTime", "MmIoAddr", "MMiTapEvents",
    "MNmiMoreTimeDelay", "MpDispState", "MpProcState", "MpState", "DefragHistory", "Defrag MissedRelos",
    "Arbiter", "DefragInfoSlow", "Defrag DustingQueue", "Defrag LockedQueue", "Defrag WAQueue",
    "Defrag WearLevelQueue", "DefragInfo", "Defrag BandsDoneQueue", "Defrag HistoricDustMixRate",
    "DefragStateCounters", "LeftOver", "Defrag ForcedReloQ", "ReadLatencyStats", "WriteLatencyStats",
    "NandDiscovery", "FConfigInfoTable", "FactoryConfig", "PliHeader", "PliRestoreHeader", "PliSaveHeader",
    "PliFooter", "PliRestoreFooter", "PliSaveFooter", "PliRestoreCompleter", "BandObjectsExt", "MMaster",
    "MSlave", "MPacket", "MNbm", "MCmdProc", "MRespProc", "MMctrlPacket", "MWrReq", "MFwDownldMeta",
    "MNvmSubSysHealth", "MRdReq", "MNvmCtrlHealth", "MMctpMsgBldr", "MClrCmpCtrlStatus", "MCmpCtrlStatus",
    "MFlowCtlStatus", "MRunTimeSmbAddress", "TrimEntriesBuffer", "Mrr log", "Tcm queues", "Stats",
    "Mrr state", "WSM Info", "Mrr successDistribution", "EnduranceMgr", "Tll cache manager", "ReadDisturb",
    "Buffer targets", "BackEndStats", "Mrr AuditTimeMs", "NlogBufPool", "NlogPoolPliLogs", "NlogStat",
    "NlogSelect", "NlogPliLogs", "NlogPoolPliLogsPtr", "NlogEventCounter", "NlogPausedNlogs",
    "NlogHostLogPtr", "ABT Stack", "FwRevision", "Mrr status", "PliRestoreState", "StackXORRecovery",
    "StackDefrag", "StackHalSvc", "StackWriteCache", "StackXportCmdDisp", "StackContextTask",
    "StackSecurityTask", "StackServiceTask", "StackCoreDispatch", "StackXfer", "IRQ Stack", "XORinfo",
    "ReadDisturb MrrNearMissQueue", "StackCoreComplete", "StackIdle", "PliWriteStream",
    "NandReadWriteWorkStack", "SYS Stack", "Xor Hw Info", "HalCpu ResetStack1", "HalCpu ResetStack2",
    "PliSideTraceCoreDataInAssertDump", "PliSideTraceStackDump", "PMIC REGS", "NandSyncLock",
    "AssertDumpFindGate", "AssertGate", "AssertRecoveryGate", "BurninGate", "CapChargeGate", "CdmEraseGate",
    "CorrectorGate", "CpuifInitGate", "CpuifRstGate", "DramEccGate", "Gate", "LlfEraseGate", "LlrInitGate",
    "NandPhyRstGate", "PliConditionalWriteCompleterGate", "PliGate", "PliNandQuiesceGate", "PliNandResetGate",
    "PliWriteCompleterGate", "PowerGovGate", "PreSlowCtxGate", "RelaySelectSyncGate", "StartUpGate",
    "TemperatureGate", "WpGate", "XorInitGate", "TransIcmdReservedReuseStack", "ActiveTaskStackPointer",
    "AssertGateUnlock", "PliBandEraseState", "WarmResetGateUnlock", "PliSaveState", "Dm", "PssRegs",
    "Xor DebugLog", "PCmdCtxList", "DmaDescMsgs", "Nei", "ICmdPtrList", "PsrInfo", "NandTrimMgrInfo",
    "Band SeqInfo", "Mrr eventCounters", "Mrr refCache", "XORRecovery", "Band EraseInfo",
    "Band InvalidityInfo", "Band LinkedList", "Band PageCount", "BootProfileDRAM", "RunningStatus",
    "InternalDataCmdDescPool", "Band EbCount", "Band StripeCount", "XorDebugStats", "SlowCtx", "BandPweInfo",
    "ProgStream", "PrefetchData", "SlowCtxDataArray", "NandChannelRegsDump", "WsmBandAbortLog", "Band States",
    "NplFaultInfo", "NpsRegs", "DmtRegs", "Replay", "Band isCleanBand", "Band isDefragLockedForNandError",
    "Band isDefragLockedUntilCtxSave", "Band isXorEnabled", "InternalDataCmdDescFree", "DynamicWindow",
    "FwUpdState", "TbufInfo", "Mrr audit", "CapTestInfo", "CtxRestoreTime", "SystemInfo", "MailBoxesToSave",
    "DramEccInfo", "LLFFormatProgress", "NplMmioInfo", "ChannelTimeout", "IndConfig", "NplErrInfo",
    "SafeShutdownInfo", "NplCount", "PliCapInfo", "InitStateCoreSync", "LLFFormatProgressHost",
    "NplCore0Info", "NplCore1Info", "Dmt register base", "NplTransInfo", "PMIC", "Core0ChildMailboxItem",
    "Core1ChildMailboxItem", "DlmRegs", "DmtDebug0", "DmtDebug1", "DmtDebug2", "REGS NPL",
    "Xor DebugLogIndex", "Telemetry", "PliSideTracePayload", "SpiFlash", "PliSideTraceCoreData",
    "PliCriticalSectionStartAddr", "PliCoreSpecificFlags", "PssExtRegs", "NvmeFeatures", "BridgeInfo",
    "ERROR 249", "BridgeStatus", "NplInfoState", "NplCQueueState", "NplInfo", "NplSQueueState",
    "NplMailboxState", "NplCQueueRegisters", "NplSQueueRegisters", "DefragHistoryPart", "NLOG ID",
    "NLOG TEST", "NLOG TC", "NLOG DEBUG", "NLOG TEMP", "NLOG 15M", "NLOG 10D", "NLOG HOST", "NLOG BG",
    "NLOG UNIQUE", "NLOG SYS", "NLOG ERROR", "NLOG PLI", "NLOG Sazir", "NLOG STATS", "NLOG TSTATS",
    "NLOG HFR", "NLOG EHOST", "NLOG WARN", "NLOG RARE", "NLOG THERM", "NLOG MRRf", "NLOG UEC", "NLOG TRIM",
    "NLOG MRRs", "NLOG NEI", "NLOG DM", "NLOG VAL", "NLOG OPAL", "NLOG IRQ", "NplMailboxRegisters",
    "PowerGov Fconfig", "PowerGov Sysparam", "PowerGov ThrottleCounters", "TelemetryAPLDataArea1Reserve",
    "TelemetryAPLDataArea2Reserve", "TelemetryAPLDataArea3Reserve", "TelemetryObjectDAValidation",
    "FConfigStream",
};

// Position decides the token, as in the other two arrays: these six names cover 0xFF9B to 0xFFA0.
// A name inserted or removed in the middle would shift the names of the tokens after it, so new
// ones belong at the end unless the numbering itself has moved.
const char* const telemetryObjectTokens[] = {
    "TelemetryObjectSpecialId", "TelemetryObjectVaxelVUToc", "TelemetryObjectBlockAlignmentPad",
    "TelemetryObjectHIDataBlob", "TelemetryObjectIntfHeader", "TelemetryObjectHIBlobHeader",
};

// Eleven names, for tokens 0x80000000 to 0x8000000A. These tokens have the top bit set, so they
// must be handled as unsigned 32-bit numbers throughout.
const char* const hostTokens[] = {
    "NlogBuffers", "PliSlice", "TransportStateInfo", "Smart", "DieDataLog", "Geom", "DieMap", "Throttle",
    "AtomicSlowCtxFile", "Sim", "TrainingLog",
};

// One unbroken range of tokens. The struct points at a static array without owning it, and count
// must match that array's length, because it is the only limit on the index.
struct Run {
    uint32_t firstToken;
    const char* const* names;
    std::size_t count;
};

// Lengths come from std::size, so a name appended to an array extends its run without a change
// here. The ranges must not overlap, as the first match wins: the low run has to end before
// 0xFF9B, and the middle one before 0x80000000.
const Run runs[] = {
    {0, lowTokens, std::size(lowTokens)},
    {0xFF9B, telemetryObjectTokens, std::size(telemetryObjectTokens)},
    {0x80000000, hostTokens, std::size(hostTokens)},
};

}  // namespace

// Accepts any 32-bit value, and returns a string of its own that the caller may keep or change.
std::string getObjectName(uint32_t token) {
    for (const Run& run : runs) {
        // The first test keeps the unsigned subtraction from wrapping, and comparing the distance
        // with count avoids computing an end token. For 0xFF9D the low run fails, as 65437 is far
        // past its length; in the middle run the distance is 2, giving
        // "TelemetryObjectBlockAlignmentPad". For 0xFFA1 the distance is 6, which is not below 6,
        // so that run does not match either.
        if (token >= run.firstToken && token - run.firstToken < run.count) {
            return run.names[token - run.firstToken];
        }
    }
    // Reached for tokens in the gaps between runs or past the last one. An unknown token is an
    // ordinary result here, not an error, and the text never comes back empty.
    return "<Unknown>";
}

}  // namespace telemetry
}  // namespace features
}  // namespace morv
