// No include guard: closes one reading of a family list (FamilyListBegin.h), included at the
// list's end.
#undef QEX_LIST_MODULE
#undef QEX_LIST_MEMBER
#undef QEX_LIST_ROW
#undef QEX_LIST_COMMAND
