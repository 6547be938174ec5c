/*
 * Maps a navigation direction to its stored rule and turns an explicit target into a widget. Both
 * GetNavigationData overloads share one switch, so a new direction needs a case there and an entry
 * in the IsDefault list. ResolveExplicitWidget reads the target fields but not Rule, so callers
 * check the rule themselves.
 */
#include "Components/WidgetNavigation.h"

#include "Blueprint/UserWidget.h"
#include "Blueprint/WidgetTree.h"
#include "Components/Widget.h"

UWidgetNavigation::UWidgetNavigation(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

FWidgetNavigationData& UWidgetNavigation::GetNavigationData(EUINavigation Nav)
{
	switch (Nav)
	{
	case EUINavigation::Up:
		return Up;
	case EUINavigation::Down:
		return Down;
	case EUINavigation::Left:
		return Left;
	case EUINavigation::Right:
		return Right;
	case EUINavigation::Next:
		return Next;
	case EUINavigation::Previous:
		return Previous;
	default:
		break;
	}
	// Invalid directions read as escape; writes to it are thrown away each time.
	static FWidgetNavigationData Escape;
	// A reference kept from an earlier invalid lookup points at this same object, so it is reset
	// as well.
	Escape = FWidgetNavigationData();
	return Escape;
}

const FWidgetNavigationData& UWidgetNavigation::GetNavigationData(EUINavigation Nav) const
{
	return const_cast<UWidgetNavigation*>(this)->GetNavigationData(Nav);
}

UWidget* UWidgetNavigation::ResolveExplicitWidget(EUINavigation Nav, const UWidget* Owner) const
{
	const FWidgetNavigationData& Data = GetNavigationData(Nav);
	// The pointer is weak: once its widget is gone this yields null and the name lookup takes
	// over.
	if (UWidget* Widget = Data.Widget.Get())
	{
		return Widget;
	}
	if (Data.WidgetToFocus.IsNone() || Owner == nullptr)
	{
		return nullptr;
	}
	// By name: the tree the owner is in, then the trees of the user widgets above it.
	for (UUserWidget* UserWidget = Owner->GetOwningUserWidget(); UserWidget; UserWidget = UserWidget->GetOwningUserWidget())
	{
		if (UserWidget->WidgetTree)
		{
			if (UWidget* Found = UserWidget->WidgetTree->FindWidget(Data.WidgetToFocus))
			{
				return Found;
			}
		}
		// A user widget that reports itself as its owner would otherwise keep this loop running
		// forever.
		if (UserWidget->GetOwningUserWidget() == UserWidget)
		{
			break;
		}
	}
	return nullptr;
}

// Looks at Rule alone, so a leftover target under an Escape rule still counts as default.
bool UWidgetNavigation::IsDefault() const
{
	for (const FWidgetNavigationData* Data : {&Up, &Down, &Left, &Right, &Next, &Previous})
	{
		if (Data->Rule != EUINavigationRule::Escape)
		{
			return false;
		}
	}
	return true;
}
