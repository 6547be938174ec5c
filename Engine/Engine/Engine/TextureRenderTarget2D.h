#pragma once

// UTextureRenderTarget: a texture that canvases and materials draw into.
// UTextureRenderTarget2D: the 2D kind, with its pixels on the CPU as linear colours.

#include "CoreMinimal.h"
#include "Engine/Texture.h"

#include "TextureRenderTarget2D.generated.h"

UENUM(BlueprintType)
enum ETextureRenderTargetFormat
{
	RTF_R8,
	RTF_RG8,
	RTF_RGBA8,
	RTF_RGBA8_SRGB,
	RTF_R16f,
	RTF_RG16f,
	RTF_RGBA16f,
	RTF_R32f,
	RTF_RG32f,
	RTF_RGBA32f,
	RTF_RGB10A2,
	RTF_MAX,
};

UCLASS(Abstract)
class UTextureRenderTarget : public UTexture
{
	GENERATED_BODY()

public:
	UTextureRenderTarget(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY(EditAnywhere, Category = "RenderTarget")
	float TargetGamma = 0.0f;
};

UCLASS(BlueprintType)
class UTextureRenderTarget2D : public UTextureRenderTarget
{
	GENERATED_BODY()

public:
	UTextureRenderTarget2D(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Sets the size and takes the pixel format from RenderTargetFormat; the pixels are cleared.
	void InitAutoFormat(uint32 InSizeX, uint32 InSizeY);
	// Sets the size and an explicit pixel format; the pixels are cleared.
	void InitCustomFormat(uint32 InSizeX, uint32 InSizeY, EPixelFormat InOverrideFormat, bool bInForceLinearGamma);
	// New size, same format; the pixels are cleared.
	void ResizeTarget(uint32 InSizeX, uint32 InSizeY);
	// Makes the pixel storage match the properties, clearing it to ClearColor when asked (or
	// when its size changed).
	void UpdateResourceImmediate(bool bClearRenderTarget = true);
	// True once the storage exists (an initialised target of at least one pixel).
	bool HasResource() const { return PixelWidth > 0 && PixelHeight > 0 && PixelWidth == SizeX && PixelHeight == SizeY; }

	EPixelFormat GetFormat() const;

	float GetSurfaceWidth() const override { return float(SizeX); }
	float GetSurfaceHeight() const override { return float(SizeY); }

	// Fills every pixel.
	void ClearToColor(const FLinearColor& Colour);
	// Stores a pixel rounded to the format; false outside the target.
	bool SetPixel(int32 X, int32 Y, const FLinearColor& Colour);
	FLinearColor GetPixel(int32 X, int32 Y) const override;

	// The pixel as 8-bit channels: eight-bit formats as stored, wider formats encoded to sRGB
	// unless bForceLinearGamma.
	FColor ReadPixelColor(int32 X, int32 Y) const;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "TextureRenderTarget2D", meta = (ClampMin = "1"))
	int32 SizeX = 1;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "TextureRenderTarget2D", meta = (ClampMin = "1"))
	int32 SizeY = 1;

	// What the target is cleared to when (re)made.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "TextureRenderTarget2D")
	FLinearColor ClearColor = FLinearColor(0.0f, 1.0f, 0.0f, 1.0f);

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "TextureRenderTarget2D")
	TEnumAsByte<ETextureRenderTargetFormat> RenderTargetFormat = RTF_RGBA16f;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "TextureRenderTarget2D")
	bool bAutoGenerateMips = false;

	UPROPERTY(EditAnywhere, Category = "TextureRenderTarget2D")
	bool bForceLinearGamma = true;

	// When set, wins over RenderTargetFormat.
	EPixelFormat OverrideFormat = PF_Unknown;

private:
	void EnsureStorage();
};

// The pixel format a render target format stands for.
EPixelFormat GetPixelFormatFromRenderTargetFormat(ETextureRenderTargetFormat RTFormat);
