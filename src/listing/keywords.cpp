// The built-in keyword table: the words the code listing colours, in the order they are added.
#include "listing/keywords.h"

#include <cstddef>
#include <iterator>

namespace {

// Coloured 10-point blue by InitKeywords. SplitLine takes a word only where a delimiter or the
// line's edge stands on both sides, so "int" inside "print" is not coloured.
const char* const CPP_KEYWORDS[] = {
    "__asm", "asm1", "auto", "bad_cast", "bad_typeid", "bool", "break", "case", "catch", "char", "class",
    "const", "const_cast", "continue", "default", "delete", "do", "double", "dynamic_cast", "else", "enum",
    "except", "explicit", "extern", "false", "finally", "float", "for", "friend", "goto", "if", "inline",
    "int", "long", "mutable", "namespace", "new", "operator", "private", "protected", "public", "register",
    "reinterpret_cast", "return", "short", "signed", "sizeof", "static", "static_cast", "struct", "switch",
    "template", "this", "throw", "true", "try", "type_info", "typedef", "typeid", "typename", "union",
    "unsigned", "using", "virtual", "void", "volatile", "while", "xalloc",
};

// Not alphabetical: this is the order in which the directives are added.
const char* const PREPROCESSOR_DIRECTIVES[] = {
    "#define", "#error", "#import", "#undef", "#elif", "#if", "#include", "#else", "#ifdef", "#line", "#endif",
    "#ifndef", "#pragma",
};

// Coloured 10-point red. These are matched as whole words only, so "count" is coloured in
// "count(v)" but not in "counter" or "account".
const char* const LIBRARY_NAMES[] = {
    "accumulate", "adjacent_difference", "adjacent_find", "advance", "back_insert_iterator", "basic_string",
    "bidirectional_iterator_tag", "binary_compose", "binary_function", "binary_negate", "binary_search",
    "bind1st", "bind2nd", "binder1st", "binder2nd", "bit_vector", "bitset", "char_producer", "char_traits",
    "copy", "copy_backward", "copy_n", "count", "count_if", "deque", "destroy", "distance", "distance_type",
    "divides", "equal", "equal_range", "equal_to", "fill", "fill_n", "find", "find_end", "find_first_of",
    "find_if", "for_each", "forward_iterator", "forward_iterator_tag", "front_insert_iterator", "generate",
    "generate_n", "get_temporary_buffer", "greater", "greater_equal", "identity", "includes", "inner_product",
    "inplace_merge", "input_iterator", "input_iterator_tag", "insert_iterator", "iota", "is_heap", "is_sorted",
    "istream_iterator", "iter_swap", "iterator_category", "iterator_traits", "less", "less_equal",
    "lexicographical_compare", "lexicographical_compare_3way", "list", "logical_and", "logical_not",
    "logical_or", "lower_bound", "make_heap", "map", "max", "max_element", "mem_fun1_ref_t", "mem_fun1_t",
    "mem_fun_ref_t", "mem_fun_t", "merge", "min", "min_element", "minus", "mismatch", "modulus", "multimap",
    "multiplies", "multiset", "negate", "next_permutation", "not_equal_to", "nth_element", "ostream_iterator",
    "output_iterator", "output_iterator_tag", "pair", "partial_sort", "partial_sort_copy", "partial_sum",
    "partition", "plus", "pointer_to_binary_function", "pointer_to_unary_function", "pop_heap", "power",
    "prev_permutation", "priority_queue", "project1st", "project2nd", "ptr_fun", "push_heap", "queue",
    "random_access_iterator", "random_access_iterator_tag", "random_sample", "random_sample_n",
    "random_shuffle", "raw_storage_iterator", "remove", "remove_copy", "remove_copy_if", "remove_if",
    "replace", "replace_copy", "replace_copy_if", "replace_if", "return_temporary_buffer", "reverse",
    "reverse_bidirectional_iterator", "reverse_copy", "reverse_iterator", "rope", "rotate", "rotate_copy",
    "search", "search_n", "select1st", "select2nd", "sequence_buffer", "set", "set_difference",
    "set_intersection", "set_symmetric_difference", "set_union", "slist", "sort", "sort_heap",
    "stable_partition", "stable_sort", "stack", "subtractive_rng", "swap", "swap_ranges", "temporary_buffer",
    "transform", "unary_compose", "unary_function", "unary_negate", "uninitialized_copy",
    "uninitialized_copy_n", "uninitialized_fill", "uninitialized_fill_n", "unique", "unique_copy",
    "upper_bound", "value_type", "vector",
};

// N comes from the array's own type, so each block is passed whole and needs no separate size
// constant. Every word gets the same face, "Courier New", zero flags and normal weight; only the
// point size and colour differ between blocks.
template <std::size_t N>
void AddBlock(std::vector<CTextChunk>& table, const char* const (&words)[N], int pointSize, COLORREF color)
{
    for (const char* word : words)
        table.emplace_back(CString(word), CString("Courier New"), BYTE(0), BYTE(0), FW_NORMAL, pointSize, color);
}

} // namespace

// Appends to whatever the table already holds; nothing is cleared, so a second call adds every
// word a second time.
void InitKeywords(std::vector<CTextChunk>& table)
{
    // One reserve for all three blocks lets the appends below run without the vector reallocating.
    table.reserve(table.size() + std::size(CPP_KEYWORDS) + std::size(PREPROCESSOR_DIRECTIVES) +
                  std::size(LIBRARY_NAMES));
    // The block order becomes the table order. SplitLine sorts its matches stably by position and
    // then by text, so when two entries with equal text match at the same place, the one added
    // first is kept and the other is dropped.
    AddBlock(table, CPP_KEYWORDS, 10, RGB(0, 0, 255));
    // The directives are the only block at 12 point.
    AddBlock(table, PREPROCESSOR_DIRECTIVES, 12, RGB(0, 0, 255));
    AddBlock(table, LIBRARY_NAMES, 10, RGB(255, 0, 0));
}
