// No include guard: closes one use of the family lists (FamilyListBegin.h).
#undef QEX_LIST_MODULE
#undef QEX_LIST_MEMBER
#undef QEX_LIST_ROW
#undef QEX_LIST_COMMAND
