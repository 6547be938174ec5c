/*
 * Stores a child's grid cell, raising negative row and column numbers to 0 first.
 */
#include "Components/UniformGridSlot.h"

UUniformGridSlot::UUniformGridSlot(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UUniformGridSlot::SetRow(int32 InRow)
{
	Row = FMath::Max(0, InRow);
}

void UUniformGridSlot::SetColumn(int32 InColumn)
{
	Column = FMath::Max(0, InColumn);
}
