#pragma once

// Visibility of a widget and the size rule of box slots.

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"

#include "SlateWrapperTypes.generated.h"

UENUM(BlueprintType)
enum class ESlateVisibility : uint8
{
	// Shown and takes the pointer.
	Visible,
	// Not shown and takes no room.
	Collapsed,
	// Not shown but keeps its room.
	Hidden,
	// Shown; neither it nor its children take the pointer.
	HitTestInvisible,
	// Shown; it does not take the pointer, its children may.
	SelfHitTestInvisible,
};

UENUM(BlueprintType)
namespace ESlateSizeRule
{
	enum Type : int
	{
		// As big as the content asks.
		Automatic,
		// A share (Value) of the room left after the automatic slots.
		Fill,
	};
}

USTRUCT(BlueprintType)
struct FSlateChildSize
{
	GENERATED_BODY()

	FSlateChildSize() = default;
	explicit FSlateChildSize(ESlateSizeRule::Type InSizeRule)
		: Value(1.0f)
		, SizeRule(InSizeRule)
	{
	}

	// The fill share; used by Fill only.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	float Value = 1.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	TEnumAsByte<ESlateSizeRule::Type> SizeRule = ESlateSizeRule::Automatic;
};

namespace UMGVisibility
{
// Shown: Visible, HitTestInvisible or SelfHitTestInvisible.
inline bool IsVisible(ESlateVisibility Visibility)
{
	return Visibility != ESlateVisibility::Collapsed && Visibility != ESlateVisibility::Hidden;
}
// Takes room in its parent's layout: anything but Collapsed.
inline bool TakesSpace(ESlateVisibility Visibility)
{
	return Visibility != ESlateVisibility::Collapsed;
}
} // namespace UMGVisibility
