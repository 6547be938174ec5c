#pragma once

// UKismetRenderingLibrary: render targets for scripts and game code: make, clear, draw a material
// into, draw a canvas into, read pixels back.

#include "CoreMinimal.h"
#include "Engine/TextureRenderTarget2D.h"
#include "Kismet/BlueprintFunctionLibrary.h"
#include "Math/Color.h"

#include "KismetRenderingLibrary.generated.h"

class UCanvas;
class UMaterialInterface;

// The open canvas draw of BeginDrawCanvasToRenderTarget, handed back to End.
USTRUCT(BlueprintType)
struct FDrawToRenderTargetContext
{
	GENERATED_BODY()

	UTextureRenderTarget2D* RenderTarget = nullptr;
	UCanvas* Canvas = nullptr;
};

UCLASS()
class UKismetRenderingLibrary : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

public:
	// A new target of that size, cleared to ClearColor; null for a size below 1.
	UFUNCTION(BlueprintCallable, Category = "Rendering", meta = (WorldContext = "WorldContextObject"))
	static UTextureRenderTarget2D* CreateRenderTarget2D(UObject* WorldContextObject, int32 Width = 256, int32 Height = 256, ETextureRenderTargetFormat Format = RTF_RGBA16f, FLinearColor ClearColor = FLinearColor::Black, bool bAutoGenerateMipMaps = false);

	// Frees the target's pixels (it stays usable after UpdateResourceImmediate).
	UFUNCTION(BlueprintCallable, Category = "Rendering")
	static void ReleaseRenderTarget2D(UTextureRenderTarget2D* TextureRenderTarget);

	UFUNCTION(BlueprintCallable, Category = "Rendering", meta = (WorldContext = "WorldContextObject"))
	static void ClearRenderTarget2D(UObject* WorldContextObject, UTextureRenderTarget2D* TextureRenderTarget, FLinearColor ClearColor = FLinearColor(0.0f, 0.0f, 0.0f, 1.0f));

	// Covers the whole target with the material (see UCanvas::K2_DrawMaterial).
	UFUNCTION(BlueprintCallable, Category = "Rendering", meta = (WorldContext = "WorldContextObject"))
	static void DrawMaterialToRenderTarget(UObject* WorldContextObject, UTextureRenderTarget2D* TextureRenderTarget, UMaterialInterface* Material);

	// A canvas bound to the target until EndDrawCanvasToRenderTarget; Canvas is null without a target.
	UFUNCTION(BlueprintCallable, Category = "Rendering", meta = (WorldContext = "WorldContextObject"))
	static void BeginDrawCanvasToRenderTarget(UObject* WorldContextObject, UTextureRenderTarget2D* TextureRenderTarget, UCanvas*& Canvas, FVector2D& Size, FDrawToRenderTargetContext& Context);

	UFUNCTION(BlueprintCallable, Category = "Rendering", meta = (WorldContext = "WorldContextObject"))
	static void EndDrawCanvasToRenderTarget(UObject* WorldContextObject, const FDrawToRenderTargetContext& Context);

	// The pixel as 8-bit colour (see UTextureRenderTarget2D::ReadPixelColor); black outside.
	UFUNCTION(BlueprintCallable, Category = "Rendering", meta = (WorldContext = "WorldContextObject"))
	static FColor ReadRenderTargetPixel(UObject* WorldContextObject, UTextureRenderTarget2D* TextureRenderTarget, int32 X, int32 Y);

	// The stored linear value; bNormalize clamps it to 0..1.
	UFUNCTION(BlueprintCallable, Category = "Rendering", meta = (WorldContext = "WorldContextObject"))
	static FLinearColor ReadRenderTargetRawPixel(UObject* WorldContextObject, UTextureRenderTarget2D* TextureRenderTarget, int32 X, int32 Y, bool bNormalize = true);
};
