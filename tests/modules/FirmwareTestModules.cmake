# Firmware modules for the module search tests: FirmwareTestModule.cpp built
# once per variant, each with its own compile definitions. The tests copy them
# into temporary directories; they never lie beside a test executable.
set(FIRMWARE_TEST_MODULE_DIR ${CMAKE_CURRENT_BINARY_DIR}/firmware_test_modules)

function(firmware_test_module name)
  set(target ftm_${name})
  add_library(${target} MODULE ${CMAKE_CURRENT_SOURCE_DIR}/modules/FirmwareTestModule.cpp)
  target_link_libraries(${target} PRIVATE ssdmorv)
  target_compile_definitions(${target} PRIVATE FTM_NAME="${name}" ${ARGN})
  set_target_properties(${target} PROPERTIES
    PREFIX ""
    OUTPUT_NAME ${name}
    LIBRARY_OUTPUT_DIRECTORY ${FIRMWARE_TEST_MODULE_DIR}
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON)
  # The module's own toolkit copy binds to itself, not to the test program's.
  target_link_options(${target} PRIVATE -Wl,-Bsymbolic)
  list(APPEND FIRMWARE_TEST_MODULES ${target})
  set(FIRMWARE_TEST_MODULES ${FIRMWARE_TEST_MODULES} PARENT_SCOPE)
endfunction()

firmware_test_module(updatable FTM_DATE=20200102 FTM_MODULE_TYPE=0 FTM_STATUS=65
                     FTM_PACKAGE="IMG5000~IMG1000~NOIMAGE")
firmware_test_module(older FTM_DATE=20200101 FTM_MODULE_TYPE=0 FTM_STATUS=65 FTM_PACKAGE="IMG600")
firmware_test_module(newer FTM_DATE=20200105 FTM_MODULE_TYPE=0 FTM_STATUS=65 FTM_PACKAGE="IMG700")
firmware_test_module(twin FTM_DATE=20200102 FTM_MODULE_TYPE=0 FTM_STATUS=65 FTM_PACKAGE="IMG800")
firmware_test_module(undated FTM_MODULE_TYPE=0 FTM_STATUS=65)
firmware_test_module(zerodate FTM_DATE=0 FTM_MODULE_TYPE=0 FTM_STATUS=65)
firmware_test_module(current FTM_DATE=20200109 FTM_MODULE_TYPE=0 FTM_STATUS=64)
firmware_test_module(typeone FTM_DATE=20200109 FTM_MODULE_TYPE=1 FTM_STATUS=65)
firmware_test_module(typeempty FTM_DATE=20200103 FTM_MODULE_TYPE_EMPTY FTM_STATUS=65)
firmware_test_module(typeabsent FTM_DATE=20200109 FTM_STATUS=65)
firmware_test_module(gisor FTM_DATE=20200101 FTM_MODULE_TYPE=0 FTM_AUDIENCE="Gisor" FTM_STATUS=65)
firmware_test_module(mapping5000 FTM_DATE=20200102 FTM_MODULE_TYPE=0 FTM_STATUS=65 FTM_MAPPING_SIZE=5000)
firmware_test_module(mappingnever FTM_DATE=20200102 FTM_MODULE_TYPE=0 FTM_STATUS=65 FTM_MAPPING_SIZE=5000
                     FTM_MAPPING_ALWAYS_37)
firmware_test_module(mappinghuge FTM_DATE=20200102 FTM_MODULE_TYPE=0 FTM_STATUS=65
                     FTM_MAPPING_SIZE=4294967301ULL FTM_MAPPING_ALWAYS_37)
firmware_test_module(nomapping FTM_DATE=20200109 FTM_MODULE_TYPE=0 FTM_STATUS=65 FTM_NO_MAPPING_EXPORT)
firmware_test_module(refused FTM_DATE=20200102 FTM_MODULE_TYPE=0 FTM_STATUS=158)
firmware_test_module(ppid FTM_DATE=20200102 FTM_MODULE_TYPE=0 FTM_STATUS=65 FTM_PACKAGE="IMG4096"
                     FTM_PPID="XYZ" FTM_CUSTOM_MESSAGE="Custom words.")
firmware_test_module(ppidonly FTM_DATE=20200102 FTM_MODULE_TYPE=0 FTM_STATUS=65 FTM_PPID="XYZ")
firmware_test_module(threeimages FTM_DATE=20200102 FTM_MODULE_TYPE=0 FTM_STATUS=65
                     FTM_PACKAGE="IMG4096~IMG2048~IMG1024")
# Offers any drive an image of three SCSI WRITE BUFFER chunks (ferrow's update
# fault tests).
firmware_test_module(threechunks FTM_DATE=20200102 FTM_MODULE_TYPE=0 FTM_STATUS=65 FTM_PACKAGE="IMG9192"
                     FTM_DESTINATION="R002")
# Writes its third image short, after two equal images (the module search
# tests).
firmware_test_module(shortwrite FTM_DATE=20200102 FTM_MODULE_TYPE=0 FTM_STATUS=65
                     FTM_PACKAGE="IMG3000~IMG3000.again~SHORT3000")
