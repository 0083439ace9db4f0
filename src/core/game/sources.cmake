list(APPEND TARVELL_CORE_SOURCES
  ${_dir}/call_back_texts.cpp
  ${_dir}/call_texts.cpp
  ${_dir}/card_numbers.cpp
  ${_dir}/card_sheet.cpp
  ${_dir}/count_text.cpp
  ${_dir}/deck.cpp
  ${_dir}/module1.cpp
  ${_dir}/pattern_grid.cpp
  ${_dir}/pay_amount.cpp
  ${_dir}/skip_analysis.cpp
  ${_dir}/winning_patterns.cpp
)
