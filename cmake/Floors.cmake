# The .cpp files below a folder.
function(telvar_sources result folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Makes the current folder the library telvar_NAME, standing on the floors that follow the name.
function(telvar_floor name)
    telvar_sources(sources ${CMAKE_CURRENT_SOURCE_DIR})
    add_library(telvar_${name} STATIC ${sources})
    target_include_directories(telvar_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    list(TRANSFORM ARGN PREPEND telvar_)
    target_link_libraries(telvar_${name} PUBLIC ${ARGN})
endfunction()

# An executable. Component types register themselves, so the floors that have any are linked whole.
function(telvar_executable target)
    add_executable(${target} ${ARGN})
    set_target_properties(${target} PROPERTIES
        LINK_LIBRARY_OVERRIDE "WHOLE_ARCHIVE,telvar_engine,telvar_script,telvar_services,telvar_host")
endfunction()
