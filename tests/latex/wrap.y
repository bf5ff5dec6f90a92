/* Rows that wrap inside their column: no line may be set onto another. */
%token LCURLY_BRACKET RCURLY_BRACKET global_object_name COMMA
%%
a_definition_whose_name_takes_most_of_the_width_of_the_page_x : syntax_map | other_map ;
syntax_map : LCURLY_BRACKET global_object_name global_object_name global_object_name RCURLY_BRACKET ;
other_map : LCURLY_BRACKET global_object_name COMMA global_object_name RCURLY_BRACKET
  | LCURLY_BRACKET RCURLY_BRACKET ;
