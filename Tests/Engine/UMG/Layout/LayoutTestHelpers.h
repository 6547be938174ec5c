#pragma once

// Building blocks of the layout tests: leaves of a fixed desired size (size boxes with both
// overrides and no child), one layout pass, and the rectangle a widget got.

#include "CoreMinimal.h"
#include "Components/SizeBox.h"
#include "Components/Widget.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/Package.h"

namespace LayoutTestHelpers
{
struct FRect
{
	FVector2D Position;
	FVector2D Size;
};

inline USizeBox* MakeLeaf(double Width, double Height)
{
	USizeBox* Leaf = NewObject<USizeBox>(GetTransientPackage());
	Leaf->SetWidthOverride(float(Width));
	Leaf->SetHeightOverride(float(Height));
	return Leaf;
}

template<typename WidgetT>
WidgetT* Make()
{
	return NewObject<WidgetT>(GetTransientPackage());
}

// Desired sizes, then the root gets Size at the origin, scale 1.
inline void Layout(UWidget* Root, const FVector2D& Size, float Scale = 1.0f)
{
	Root->PrepassLayout();
	Root->ArrangeWidget(FGeometry(Size, FVector2D::ZeroVector, Scale));
}

// Absolute position and size (scale 1 roots: slate units).
inline FRect RectOf(const UWidget* Widget)
{
	const FGeometry& Geometry = Widget->GetCachedGeometry();
	return FRect{Geometry.GetAbsolutePosition(), Geometry.GetAbsoluteSize()};
}
} // namespace LayoutTestHelpers
