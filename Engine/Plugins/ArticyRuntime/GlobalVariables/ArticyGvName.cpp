#include "GlobalVariables/ArticyGvName.h"

#include <string_view>

FArticyGvName::FArticyGvName(FName InFullName)
	: FullName(InFullName)
{
	if (InFullName.IsNone())
	{
		return;
	}
	// The parts are named straight from the text, without copying them out first: callers build
	// names like "Approval." + a character's name for every read.
	const FString Text = InFullName.ToString();
	const std::string_view View = Text.View();
	const size_t Dot = View.find('.');
	if (Dot != std::string_view::npos && Dot > 0 && Dot + 1 < View.size())
	{
		Namespace = FName(View.substr(0, Dot));
		Variable = FName(View.substr(Dot + 1));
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
