# The classes that decode "Data/GameConfig", generated from its schema. Their code is not held to
# our warnings. The content compiler reads the same schema from the descriptors.
find_program(PROTOC protoc REQUIRED)

block()
  set(schema ${PROJECT_SOURCE_DIR}/content/config)
  set(generated ${PROJECT_BINARY_DIR}/generated/tables)
  file(MAKE_DIRECTORY ${generated})
  add_custom_command(
    OUTPUT ${generated}/game_config.pb.cc ${generated}/game_config.pb.h
      ${generated}/game_config.descriptors
    COMMAND ${PROTOC} --proto_path=${schema} --cpp_out=${generated}
      --descriptor_set_out=${generated}/game_config.descriptors game_config.proto
    DEPENDS ${schema}/game_config.proto
    COMMENT "Generating the table messages")

  add_library(table_messages STATIC ${generated}/game_config.pb.cc)
  target_include_directories(table_messages SYSTEM PUBLIC ${generated})
  target_compile_options(table_messages PRIVATE -w
    -include ${PROJECT_SOURCE_DIR}/src/data/config/table_messages.h)
  target_link_libraries(table_messages PUBLIC lib::protobuf_lite)
endblock()
