#pragma once

// UCanvas: draws textured and material tiles into a render target's CPU pixels, blended the way
// the tile's blend mode says (translucent tiles accumulate over what is already there).

#include "CoreMinimal.h"
#include "Materials/MaterialTypes.h"
#include "Math/Color.h"
#include "UObject/Object.h"

#include "Canvas.generated.h"

class UFont;
class UMaterialInterface;
class UTexture;
class UTextureRenderTarget2D;

UCLASS(BlueprintType, Transient)
class UCanvas : public UObject
{
	GENERATED_BODY()

public:
	UCanvas(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Binds the canvas to a target (null unbinds: draws then do nothing); ClipX/ClipY become its size.
	void SetRenderTarget(UTextureRenderTarget2D* InRenderTarget);
	UTextureRenderTarget2D* GetRenderTarget() const { return RenderTarget; }

	// A tile of Tex (white when null) at (X, Y) of size (XL, YL) in pixels, showing the texture
	// from (U, V) over (UL, VL), tinted by DrawColor.
	void DrawTile(UTexture* Tex, double X, double Y, double XL, double YL, double U, double V, double UL, double VL, EBlendMode BlendMode = BLEND_Translucent);

	// Scripts' texture tile; Rotation (degrees) turns it around PivotPoint (a fraction of its size).
	UFUNCTION(BlueprintCallable, Category = "Canvas", meta = (DisplayName = "Draw Texture"))
	void K2_DrawTexture(UTexture* RenderTexture, FVector2D ScreenPosition, FVector2D ScreenSize, FVector2D CoordinatePosition, FVector2D CoordinateSize = FVector2D(1.0, 1.0), FLinearColor RenderColor = FLinearColor::White, EBlendMode BlendMode = BLEND_Translucent, float Rotation = 0.0f, FVector2D PivotPoint = FVector2D(0.5, 0.5));

	// A tile filled with the material's canvas colour, blended by the material's blend mode.
	UFUNCTION(BlueprintCallable, Category = "Canvas", meta = (DisplayName = "Draw Material"))
	void K2_DrawMaterial(UMaterialInterface* RenderMaterial, FVector2D ScreenPosition, FVector2D ScreenSize, FVector2D CoordinatePosition, FVector2D CoordinateSize = FVector2D(1.0, 1.0), float Rotation = 0.0f, FVector2D PivotPoint = FVector2D(0.5, 0.5));

	// Whole target to one colour, no blending.
	void Clear(const FLinearColor& Colour);

	// Size of InText drawn in InFont (the fixed font metric), scaled; 0 x 0 without a font.
	void TextSize(const UFont* InFont, const FString& InText, double& XL, double& YL, float ScaleX = 1.0f, float ScaleY = 1.0f) const;
	void TextSize(const UFont* InFont, const FString& InText, float& XL, float& YL, float ScaleX = 1.0f, float ScaleY = 1.0f) const;
	// Unscaled size of InText in InFont; the canvas has no DPI scale headless.
	void StrLen(const UFont* InFont, const FString& InText, double& XL, double& YL, bool bDPIAware = false) const;
	void StrLen(const UFont* InFont, const FString& InText, float& XL, float& YL, bool bDPIAware = false) const;

	// Tint of DrawTile.
	FColor DrawColor = FColor(255, 255, 255, 255);

	// Size of the bound target.
	float ClipX = 0.0f;
	float ClipY = 0.0f;

	// Refreshes the title-safe padding of every live canvas; bound to the safe-frame-changed event.
	static void UpdateAllCanvasSafeZoneData();
	// Headless the whole target is safe, so the padding stays 0; each refresh is counted.
	void UpdateSafeZoneData();
	int32 GetSafeZoneUpdateCount() const { return SafeZoneUpdateCount; }

	// Unsafe border on the left, top, right and bottom, in pixels.
	float SafeZonePadX = 0.0f;
	float SafeZonePadY = 0.0f;
	float SafeZonePadEX = 0.0f;
	float SafeZonePadEY = 0.0f;

private:
	// Rasterises one rotated tile; Sample gives the source colour at a tile UV.
	template<typename SampleFunctionType>
	void RasteriseTile(const FVector2D& Position, const FVector2D& Size, const FVector2D& UV0, const FVector2D& UVSize, float Rotation, const FVector2D& PivotPoint, EBlendMode BlendMode, SampleFunctionType&& Sample);

	UPROPERTY(Transient)
	UTextureRenderTarget2D* RenderTarget = nullptr;

	int32 SafeZoneUpdateCount = 0;
};
