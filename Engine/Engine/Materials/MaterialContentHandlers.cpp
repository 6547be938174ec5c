// Content handlers for materials, material instances, parameter collections and 2D textures.

#include "Content/ContentAssetHandler.h"
#include "Content/ContentLoader.h"
#include "Content/ContentPropertyWriter.h"
#include "Content/ContentValue.h"
#include "Engine/Texture2D.h"
#include "Materials/Material.h"
#include "Materials/MaterialInstanceConstant.h"
#include "Materials/MaterialParameterCollection.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

namespace MaterialContentHandlersPrivate
{
// [R, G, B] or [R, G, B, A] (alpha 1 when left out).
bool ReadColour(FContentLoadContext& Context, const FContentValue& Value, const FString& Path, FLinearColor& OutColour)
{
	// The length check also keeps the loop below inside the four slots of Channels.
	if (!Value.IsArray() || (Value.Num() != 3 && Value.Num() != 4))
	{
		Context.AddError(Path, FString::Printf(TEXT("expected a colour [R, G, B] or [R, G, B, A], got %s"), Value.DescribeType()));
		return false;
	}
	// Alpha starts at 1 and is overwritten only by a fourth element: [0.2, 0.4, 0.6] gives (0.2,
	// 0.4, 0.6, 1).
	float Channels[4] = { 0.0f, 0.0f, 0.0f, 1.0f };
	for (int32 Index = 0; Index < Value.Num(); ++Index)
	{
		if (!Value[Index].IsNumber())
		{
			Context.AddError(Path, FString::Printf(TEXT("colour channel %d is not a number"), Index));
			return false;
		}
		Channels[Index] = float(Value[Index].AsNumber());
	}
	// Written only once every channel has passed, so after a failure the caller's colour is
	// unchanged. The texture handler relies on this for its default fill.
	OutColour = FLinearColor(Channels[0], Channels[1], Channels[2], Channels[3]);
	return true;
}

// Reads the "Scalars", "Vectors" and "Textures" objects (parameter name to value) into Set calls.
template<typename ScalarSetterType, typename VectorSetterType, typename TextureSetterType>
void ReadParameters(FContentLoadContext& Context, const FContentValue& Document, ScalarSetterType&& SetScalar, VectorSetterType&& SetVector, TextureSetterType&& SetTexture)
{
	// A section that is left out is no error; its setter is simply not called.
	if (const FContentValue* Scalars = Document.Find(TEXT("Scalars")))
	{
		if (!Scalars->IsObject())
		{
			Context.AddError(TEXT("Scalars"), FString::Printf(TEXT("expected an object of parameter names to numbers, got %s"), Scalars->DescribeType()));
		}
		// The type is tested again in the loop condition so that a section of the wrong type gives
		// one error and no iterations.
		for (int32 Index = 0; Scalars->IsObject() && Index < Scalars->Num(); ++Index)
		{
			// The path names the entry in error messages, for example "Scalars.MatQual".
			const FString Path = FString::Printf(TEXT("Scalars.%s"), *Scalars->GetKey(Index));
			if (!(*Scalars)[Index].IsNumber())
			{
				Context.AddError(Path, FString::Printf(TEXT("expected a number, got %s"), (*Scalars)[Index].DescribeType()));
				// A bad entry is reported and passed over; the remaining entries are still
				// applied.
				continue;
			}
			SetScalar(FName(*Scalars->GetKey(Index)), float((*Scalars)[Index].AsNumber()));
		}
	}
	if (const FContentValue* Vectors = Document.Find(TEXT("Vectors")))
	{
		if (!Vectors->IsObject())
		{
			Context.AddError(TEXT("Vectors"), FString::Printf(TEXT("expected an object of parameter names to colours, got %s"), Vectors->DescribeType()));
		}
		for (int32 Index = 0; Vectors->IsObject() && Index < Vectors->Num(); ++Index)
		{
			FLinearColor Colour;
			// ReadColour reports its own errors under this path, so a failed colour only has to be
			// left out here.
			if (ReadColour(Context, (*Vectors)[Index], FString::Printf(TEXT("Vectors.%s"), *Vectors->GetKey(Index)), Colour))
			{
				SetVector(FName(*Vectors->GetKey(Index)), Colour);
			}
		}
	}
	if (const FContentValue* Textures = Document.Find(TEXT("Textures")))
	{
		if (!Textures->IsObject())
		{
			Context.AddError(TEXT("Textures"), FString::Printf(TEXT("expected an object of parameter names to texture paths, got %s"), Textures->DescribeType()));
		}
		for (int32 Index = 0; Textures->IsObject() && Index < Textures->Num(); ++Index)
		{
			const FString Path = FString::Printf(TEXT("Textures.%s"), *Textures->GetKey(Index));
			const FContentValue& Value = (*Textures)[Index];
			// Null is a valid value that sets the parameter to no texture, unlike a path that
			// fails to load. It has to be handled before the load, where a null pointer means
			// failure.
			if (Value.IsNull())
			{
				SetTexture(FName(*Textures->GetKey(Index)), nullptr);
				continue;
			}
			// A value that isn't a string and a path without a texture both end up as nullptr; the
			// message below tests the type again to tell them apart.
			UTexture* Texture = Value.IsString() ? FContentLoader::Get().LoadAsset<UTexture>(Value.AsString()) : nullptr;
			if (!Texture)
			{
				Context.AddError(Path, Value.IsString() ? FString::Printf(TEXT("no texture at '%s'"), *Value.AsString()) : FString(TEXT("expected a texture path or null")));
				continue;
			}
			SetTexture(FName(*Textures->GetKey(Index)), Texture);
		}
	}
}

// The handlers call this last, after their named sections, so a property set under "Properties" is
// written over what those sections gave it.
void ApplyProperties(FContentLoadContext& Context, UObject* Object, const FContentValue& Document)
{
	if (const FContentValue* Properties = Document.Find(TEXT("Properties")))
	{
		FContentPropertyWriter(Context).ApplyToObject(Object, *Properties, TEXT("Properties"));
	}
}

template<typename ValueType, typename InType>
void SetDeclared(TArray<ValueType>& Values, FName Name, const InType& Value)
{
	// Appends without looking for an entry of the same name. UMaterial's lookup returns the first
	// match, so a second entry of that name would have no effect on it.
	ValueType& Entry = Values.AddDefaulted_GetRef();
	Entry.ParameterInfo = FMaterialParameterInfo(Name);
	Entry.ParameterValue = Value;
}

// {"Type": "Material", "BlendMode": "BLEND_Translucent", "Scalars": {...}, "Vectors": {...}, "Textures": {...}}
class FMaterialContentHandler : public IContentAssetHandler
{
public:
	UObject* BuildAsset(FContentLoadContext& Context, const FContentValue& Document) override
	{
		// The asset takes its package and name from the load context. RF_Public lets other
		// packages refer to it, and RF_Standalone marks it to be kept even while nothing refers to
		// it.
		UMaterial* Material = NewObject<UMaterial>(Context.GetPackage(), FName(*Context.GetAssetName()), RF_Public | RF_Standalone);
		if (const FContentValue* BlendMode = Document.Find(TEXT("BlendMode")))
		{
			// Wrapping the value in a one-entry object sends it through the same property writer
			// as "Properties", so the enum name needs no parsing here.
			FContentValue Properties = FContentValue::MakeObject();
			Properties.Add(TEXT("BlendMode"), *BlendMode);
			FContentPropertyWriter(Context).ApplyToObject(Material, Properties, FString());
		}
		// Each setter appends to the matching array of the new material, which makes the
		// document's values its declared defaults.
		ReadParameters(Context, Document,
			[Material](FName Name, float Value) { SetDeclared(Material->ScalarParameterValues, Name, Value); },
			[Material](FName Name, const FLinearColor& Value) { SetDeclared(Material->VectorParameterValues, Name, Value); },
			[Material](FName Name, UTexture* Value) { SetDeclared(Material->TextureParameterValues, Name, Value); });
		ApplyProperties(Context, Material, Document);
		return Material;
	}

	FString GetAssetClassPath(const FContentValue& /*Document*/) const override { return TEXT("/Script/Engine.Material"); }
};

// {"Type": "MaterialInstanceConstant", "Parent": "/Game/...", "Scalars": {...}, ...}
class FMaterialInstanceConstantContentHandler : public IContentAssetHandler
{
public:
	UObject* BuildAsset(FContentLoadContext& Context, const FContentValue& Document) override
	{
		UMaterialInstanceConstant* Instance = NewObject<UMaterialInstanceConstant>(Context.GetPackage(), FName(*Context.GetAssetName()), RF_Public | RF_Standalone);
		// The parent is optional. Leaving it out or giving null adds no error and leaves the
		// instance without one from this step.
		if (const FContentValue* Parent = Document.Find(TEXT("Parent")))
		{
			UMaterialInterface* ParentMaterial = Parent->IsString() ? FContentLoader::Get().LoadAsset<UMaterialInterface>(Parent->AsString()) : nullptr;
			// ParentMaterial is null for a wrong type, a failed load and an explicit null; only
			// the last is accepted.
			if (!ParentMaterial && !Parent->IsNull())
			{
				Context.AddError(TEXT("Parent"), Parent->IsString() ? FString::Printf(TEXT("no material at '%s'"), *Parent->AsString()) : FString(TEXT("expected a material path or null")));
			}
			else if (ParentMaterial && !Instance->SetParentEditorOnly(ParentMaterial))
			{
				// None of the parent errors ends the build: the instance still gets its parameters
				// and properties and is returned.
				Context.AddError(TEXT("Parent"), TEXT("the parent descends from this instance"));
			}
		}
		// Names are passed on as they come; nothing here compares them with the parameters the
		// parent declares.
		ReadParameters(Context, Document,
			[Instance](FName Name, float Value) { Instance->SetScalarParameterValueEditorOnly(FMaterialParameterInfo(Name), Value); },
			[Instance](FName Name, const FLinearColor& Value) { Instance->SetVectorParameterValueEditorOnly(FMaterialParameterInfo(Name), Value); },
			[Instance](FName Name, UTexture* Value) { Instance->SetTextureParameterValueEditorOnly(FMaterialParameterInfo(Name), Value); });
		ApplyProperties(Context, Instance, Document);
		return Instance;
	}

	FString GetAssetClassPath(const FContentValue& /*Document*/) const override { return TEXT("/Script/Engine.MaterialInstanceConstant"); }
};

// {"Type": "MaterialParameterCollection", "Scalars": {"MatQual": 3}, "Vectors": {"Tint": [1, 1, 1, 1]}}
class FMaterialParameterCollectionContentHandler : public IContentAssetHandler
{
public:
	UObject* BuildAsset(FContentLoadContext& Context, const FContentValue& Document) override
	{
		UMaterialParameterCollection* Collection = NewObject<UMaterialParameterCollection>(Context.GetPackage(), FName(*Context.GetAssetName()), RF_Public | RF_Standalone);
		// Scalars and vectors become the collection's default values. The third setter turns each
		// texture entry that reaches it, null included, into an error, while an entry whose
		// texture can't be loaded has already been reported by ReadParameters.
		ReadParameters(Context, Document,
			[Collection](FName Name, float Value)
			{
				FCollectionScalarParameter& Parameter = Collection->ScalarParameters.AddDefaulted_GetRef();
				Parameter.ParameterName = Name;
				Parameter.DefaultValue = Value;
			},
			[Collection](FName Name, const FLinearColor& Value)
			{
				FCollectionVectorParameter& Parameter = Collection->VectorParameters.AddDefaulted_GetRef();
				Parameter.ParameterName = Name;
				Parameter.DefaultValue = Value;
			},
			[&Context](FName Name, UTexture*) { Context.AddError(FString::Printf(TEXT("Textures.%s"), *Name.ToString()), TEXT("a parameter collection holds no textures")); });
		ApplyProperties(Context, Collection, Document);
		return Collection;
	}

	FString GetAssetClassPath(const FContentValue& /*Document*/) const override { return TEXT("/Script/Engine.MaterialParameterCollection"); }
};

// {"Type": "Texture2D", "SizeX": 4, "SizeY": 4, "Fill": [1, 1, 1, 0], "Pixels": [[R, G, B, A], ...]}
class FTexture2DContentHandler : public IContentAssetHandler
{
public:
	UObject* BuildAsset(FContentLoadContext& Context, const FContentValue& Document) override
	{
		const FContentValue* SizeX = Document.Find(TEXT("SizeX"));
		const FContentValue* SizeY = Document.Find(TEXT("SizeY"));
		// The order of the tests matters: presence first, then type, then range. The range is
		// checked on the 64-bit values, before they are narrowed to int32, and the upper bound
		// keeps Width * Height at or below 67,108,864, which fits in an int32.
		if (!SizeX || !SizeY || !SizeX->IsInteger() || !SizeY->IsInteger() || SizeX->AsInt64() < 1 || SizeY->AsInt64() < 1 || SizeX->AsInt64() > 8192 || SizeY->AsInt64() > 8192)
		{
			Context.AddError(TEXT("SizeX"), TEXT("a texture needs SizeX and SizeY, whole numbers from 1 to 8192"));
			// Without a valid size there is no image to make, so this is the one case among these
			// handlers where no asset is returned.
			return nullptr;
		}
		const int32 Width = int32(SizeX->AsInt64());
		const int32 Height = int32(SizeY->AsInt64());
		// White stays in force when "Fill" is missing or isn't a valid colour.
		FLinearColor Fill = FLinearColor::White;
		if (const FContentValue* FillValue = Document.Find(TEXT("Fill")))
		{
			ReadColour(Context, *FillValue, TEXT("Fill"), Fill);
		}
		UTexture2D* Texture = NewObject<UTexture2D>(Context.GetPackage(), FName(*Context.GetAssetName()), RF_Public | RF_Standalone);
		// The whole image is filled before any pixel is read, so a pixel whose colour is rejected
		// below keeps the fill colour.
		Texture->InitImage(Width, Height, PF_B8G8R8A8, Fill);
		if (const FContentValue* Pixels = Document.Find(TEXT("Pixels")))
		{
			// "Pixels" must cover the whole image: a 4 by 4 texture needs exactly 16 colours. With
			// any other count the array is ignored and the texture stays filled.
			if (!Pixels->IsArray() || Pixels->Num() != Width * Height)
			{
				Context.AddError(TEXT("Pixels"), FString::Printf(TEXT("expected an array of %d colours (SizeX * SizeY, row by row)"), Width * Height));
			}
			else
			{
				for (int32 Index = 0; Index < Pixels->Num(); ++Index)
				{
					FLinearColor Colour;
					if (ReadColour(Context, (*Pixels)[Index], FString::Printf(TEXT("Pixels[%d]"), Index), Colour))
					{
						// Pixels run row by row, so the remainder is the column and the quotient
						// the row: with Width 4, index 6 lands at X 2, Y 1.
						Texture->SetPixel(Index % Width, Index / Width, Colour);
					}
				}
			}
		}
		ApplyProperties(Context, Texture, Document);
		return Texture;
	}

	FString GetAssetClassPath(const FContentValue& /*Document*/) const override { return TEXT("/Script/Engine.Texture2D"); }
};

// Registered when the engine module is linked in; the registry is built on first use.
const bool bHandlersRegistered = []()
{
	FContentAssetTypeRegistry& Registry = FContentAssetTypeRegistry::Get();
	// The key is the document's "Type". The handlers have no fields and take all they need as
	// arguments, so one shared instance can serve every document of its type.
	Registry.RegisterHandler(FName(TEXT("Material")), MakeShared<FMaterialContentHandler>());
	Registry.RegisterHandler(FName(TEXT("MaterialInstanceConstant")), MakeShared<FMaterialInstanceConstantContentHandler>());
	Registry.RegisterHandler(FName(TEXT("MaterialParameterCollection")), MakeShared<FMaterialParameterCollectionContentHandler>());
	Registry.RegisterHandler(FName(TEXT("Texture2D")), MakeShared<FTexture2DContentHandler>());
	// The value only gives the constant something to be initialised with; the registration happens
	// as a side effect of that.
	return true;
}();
}
