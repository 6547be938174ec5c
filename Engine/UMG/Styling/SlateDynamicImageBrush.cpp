/*
 * Builds a brush from raw pixels by checking the byte count, copying each pixel into a transient
 * texture and attaching that texture to the brush.
 */
#include "Styling/SlateDynamicImageBrush.h"

#include "Engine/Texture2D.h"

TSharedPtr<FSlateDynamicImageBrush> FSlateDynamicImageBrush::CreateWithImageData(const FName InTextureName, const FVector2D& Size, const TArray<uint8>& ImageData,
	const FLinearColor& InTint)
{
	const int32 Width = int32(Size.X);
	const int32 Height = int32(Size.Y);
	// Widened to 64 bits so the product cannot overflow int32. A 2x2 image needs exactly 16 bytes.
	if (Width < 1 || Height < 1 || int64(Width) * Height * 4 != ImageData.Num())
	{
		return nullptr;
	}
	UTexture2D* Texture = UTexture2D::CreateTransient(Width, Height, PF_B8G8R8A8, InTextureName);
	if (!Texture)
	{
		return nullptr;
	}
	// The bytes are kept as they are (no colour decoding), so each texel reads back to its byte.
	Texture->SRGB = false;
	for (int32 Y = 0; Y < Height; ++Y)
	{
		for (int32 X = 0; X < Width; ++X)
		{
			// At width 4, pixel (1, 2) starts at byte (2 * 4 + 1) * 4 = 36.
			const uint8* Pixel = ImageData.GetData() + (int64(Y) * Width + X) * 4;
			// Bytes 2, 1, 0 are read in that order to turn B, G, R into R, G, B.
			Texture->SetPixel(X, Y, FLinearColor(Pixel[2] / 255.0f, Pixel[1] / 255.0f, Pixel[0] / 255.0f, Pixel[3] / 255.0f));
		}
	}
	TSharedPtr<FSlateDynamicImageBrush> Brush = MakeShared<FSlateDynamicImageBrush>();
	Brush->ResourceName = InTextureName;
	Brush->SetResourceObject(Texture);
	Brush->SetImageSize(FVector2D(Width, Height));
	Brush->TintColor = FSlateColor(InTint);
	return Brush;
}
