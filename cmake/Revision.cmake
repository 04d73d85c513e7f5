# The source revision that the settings screen shows. It is written at every build, and only when it changed, so that
# a new commit rebuilds one file.

set(REVISION_HEADER ${PROJECT_BINARY_DIR}/generated/SourceRevision.h)
if(CMAKE_SCRIPT_MODE_FILE)
    # Outside a checkout, such as in an unpacked release, there is no revision to tell, and zeros stand for it. Git is
    # asked only in a checkout, where it must know the revision, and not of a checkout that the source lies in.
    set(revision "")
    set(checkout 0)
    if(EXISTS ${SOURCE_DIR}/.git)
        set(checkout 1)
        execute_process(COMMAND git -C ${SOURCE_DIR} rev-parse HEAD OUTPUT_VARIABLE revision
            OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    endif()
    if(NOT revision MATCHES "^[0-9a-f]+$")
        string(REPEAT 0 40 revision)
    endif()
    set(text "#pragma once\n\n#define TILVANE_SOURCE_REVISION \"${revision}\"\n")
    string(APPEND text "// Whether the source was a checkout, whose revision the build must know.\n")
    string(APPEND text "#define TILVANE_SOURCE_FROM_CHECKOUT ${checkout}\n")
    set(old "")
    if(EXISTS ${HEADER})
        file(READ ${HEADER} old)
    endif()
    if(NOT old STREQUAL text)
        file(WRITE ${HEADER} "${text}")
    endif()
    return()
endif()

add_custom_target(revision BYPRODUCTS ${REVISION_HEADER}
    COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -DHEADER=${REVISION_HEADER}
        -P ${CMAKE_CURRENT_LIST_FILE}
    VERBATIM)
