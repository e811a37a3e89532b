# What `cmake --install` gives: both programs, the desktop entry and the icons, and
# an installed CLI that runs. cmake -DBUILD_DIR=... -DPREFIX=... -P InstallCheck.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE result OUTPUT_QUIET)
if(result)
    message(FATAL_ERROR "cmake --install failed: ${result}")
endif()
foreach(file bin/travo4gsm bin/travo4gsm-cli share/applications/travo4gsm.desktop
             share/icons/hicolor/scalable/apps/travo4gsm.svg
             share/icons/hicolor/48x48/apps/travo4gsm.png)
    if(NOT EXISTS "${PREFIX}/${file}")
        message(FATAL_ERROR "not installed: ${file}")
    endif()
endforeach()
file(STRINGS "${PREFIX}/share/applications/travo4gsm.desktop" entry)
foreach(line "Exec=travo4gsm %f" "Icon=travo4gsm" "Type=Application")
    if(NOT line IN_LIST entry)
        message(FATAL_ERROR "the desktop entry lacks '${line}'")
    endif()
endforeach()
find_program(validate desktop-file-validate)
if(validate)
    execute_process(COMMAND "${validate}" "${PREFIX}/share/applications/travo4gsm.desktop"
                    RESULT_VARIABLE result)
    if(result)
        message(FATAL_ERROR "desktop-file-validate refuses the entry")
    endif()
endif()
execute_process(COMMAND "${PREFIX}/bin/travo4gsm-cli" defaults RESULT_VARIABLE result
                OUTPUT_FILE "${PREFIX}/defaults.ini")
file(SIZE "${PREFIX}/defaults.ini" size)
if(result OR NOT size EQUAL 25615)
    message(FATAL_ERROR "the installed CLI does not run: ${result}, ${size} bytes")
endif()
file(REMOVE_RECURSE "${PREFIX}")
