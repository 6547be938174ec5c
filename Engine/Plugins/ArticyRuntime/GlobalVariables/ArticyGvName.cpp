#include "GlobalVariables/ArticyGvName.h"

FArticyGvName::FArticyGvName(FName InFullName)
	: FullName(InFullName)
{
	const FString Text = InFullName.IsNone() ? FString() : InFullName.ToString();
	const int32 Dot = Text.Find(TEXT("."));
	if (Dot > 0 && Dot < Text.Len() - 1)
	{
		Namespace = FName(*Text.Left(Dot));
		Variable = FName(*Text.Mid(Dot + 1));
	}
}

FArticyGvName::FArticyGvName(FName InNamespace, FName InVariable)
	: Namespace(InNamespace)
	, Variable(InVariable)
{
	if (IsValid())
	{
		FullName = FName(*FString::Printf(TEXT("%s.%s"), *InNamespace.ToString(), *InVariable.ToString()));
	}
}
