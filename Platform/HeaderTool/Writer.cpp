#include "Writer.h"
#include <algorithm>
#include <set>
#include <sstream>

namespace
{
	bool StartsWith(const std::string& Text, const std::string& Prefix)
	{
		return Text.compare(0, Prefix.size(), Prefix) == 0;
	}
	bool EndsWith(const std::string& Text, const std::string& Suffix)
	{
		return Text.size() >= Suffix.size() && Text.compare(Text.size() - Suffix.size(), Suffix.size(), Suffix) == 0;
	}
	std::string Escape(const std::string& Text)
	{
		std::string Out;
		for (char C : Text)
		{
			if (C == '"' || C == '\\')
			{
				Out += '\\';
			}
			Out += C;
		}
		return Out;
	}
	std::string Quote(const std::string& Text)
	{
		return "TEXT(\"" + Escape(Text) + "\")";
	}
	std::string JoinFlags(const std::vector<std::string>& Flags, const char* None)
	{
		if (Flags.empty())
		{
			return None;
		}
		std::string Out;
		for (size_t Index = 0; Index < Flags.size(); ++Index)
		{
			Out += (Index ? " | " : "") + Flags[Index];
		}
		return Out;
	}
	// The name the reflection gives a native type: without its prefix letter.
	std::string ShortName(const std::string& Name)
	{
		return Name.size() > 1 ? Name.substr(1) : Name;
	}

	// The class an object or class reference (possibly inside a TArray) points at.
	std::string ReferencedClass(std::string Type)
	{
		if (StartsWith(Type, "const "))
		{
			Type = Type.substr(6);
		}
		if (StartsWith(Type, "TArray<") && EndsWith(Type, ">"))
		{
			return ReferencedClass(Type.substr(7, Type.size() - 8));
		}
		for (const char* Wrapper : {"TSubclassOf<", "TObjectPtr<", "TWeakObjectPtr<"})
		{
			const std::string Prefix = Wrapper;
			if (StartsWith(Type, Prefix) && EndsWith(Type, ">"))
			{
				return ReferencedClass(Type.substr(Prefix.size(), Type.size() - Prefix.size() - 1) + "*");
			}
		}
		if (EndsWith(Type, "*"))
		{
			std::string Name = Type.substr(0, Type.size() - 1);
			if (StartsWith(Name, "const "))
			{
				Name = Name.substr(6);
			}
			return Name;
		}
		return "";
	}

	std::string AccessFlag(EAccess Access, const char* Prefix)
	{
		const char* Name = Access == EAccess::Public ? "Public" : Access == EAccess::Protected ? "Protected" : "Private";
		return std::string(Prefix) + Name;
	}

	std::string PropertyFlags(const FPropertyDecl& Property)
	{
		std::vector<std::string> Flags;
		const FSpecifierList& S = Property.Specifiers;
		auto Add = [&](const char* Flag) {
			if (std::find(Flags.begin(), Flags.end(), Flag) == Flags.end())
			{
				Flags.emplace_back(Flag);
			}
		};
		if (S.Has("EditAnywhere") || S.Has("EditDefaultsOnly") || S.Has("EditInstanceOnly") || S.Has("VisibleAnywhere") ||
			S.Has("VisibleDefaultsOnly") || S.Has("VisibleInstanceOnly"))
		{
			Add("CPF_Edit");
		}
		if (S.Has("VisibleAnywhere") || S.Has("VisibleDefaultsOnly") || S.Has("VisibleInstanceOnly"))
		{
			Add("CPF_EditConst");
		}
		if (S.Has("EditDefaultsOnly") || S.Has("VisibleDefaultsOnly"))
		{
			Add("CPF_DisableEditOnInstance");
		}
		if (S.Has("EditInstanceOnly") || S.Has("VisibleInstanceOnly"))
		{
			Add("CPF_DisableEditOnTemplate");
		}
		if (S.Has("BlueprintReadWrite") || S.Has("BlueprintReadOnly"))
		{
			Add("CPF_BlueprintVisible");
		}
		if (S.Has("BlueprintReadOnly"))
		{
			Add("CPF_BlueprintReadOnly");
		}
		if (S.Has("BlueprintAssignable"))
		{
			Add("CPF_BlueprintAssignable");
		}
		if (S.Has("BlueprintCallable"))
		{
			Add("CPF_BlueprintCallable");
		}
		if (S.Has("Transient"))
		{
			Add("CPF_Transient");
		}
		if (S.Has("Instanced"))
		{
			Add("CPF_InstancedReference");
			Add("CPF_ExportObject");
		}
		if (S.Has("SaveGame"))
		{
			Add("CPF_SaveGame");
		}
		if (S.Has("NoClear"))
		{
			Add("CPF_NoClear");
		}
		if (S.Has("EditFixedSize"))
		{
			Add("CPF_EditFixedSize");
		}
		if (S.Has("Config"))
		{
			Add("CPF_Config");
		}
		Flags.push_back(AccessFlag(Property.Access, "CPF_NativeAccessSpecifier"));
		return JoinFlags(Flags, "CPF_None");
	}

	bool HasOutParams(const FFunctionDecl& Function)
	{
		for (const FParamDecl& Param : Function.Params)
		{
			if (Param.bReference && !Param.bConst)
			{
				return true;
			}
		}
		return false;
	}

	std::string FunctionFlags(const FFunctionDecl& Function, bool bInInterface)
	{
		std::vector<std::string> Flags;
		const FSpecifierList& S = Function.Specifiers;
		if (!Function.IsImplementableEvent())
		{
			Flags.emplace_back("FUNC_Native");
		}
		if (Function.IsEvent())
		{
			Flags.emplace_back("FUNC_Event");
			Flags.emplace_back("FUNC_BlueprintEvent");
		}
		if (S.Has("BlueprintCallable") || S.Has("BlueprintPure"))
		{
			Flags.emplace_back("FUNC_BlueprintCallable");
		}
		if (S.Has("BlueprintPure"))
		{
			Flags.emplace_back("FUNC_BlueprintPure");
		}
		if (S.Has("Exec"))
		{
			Flags.emplace_back("FUNC_Exec");
		}
		if (S.Has("BlueprintAuthorityOnly"))
		{
			Flags.emplace_back("FUNC_BlueprintAuthorityOnly");
		}
		if (S.Has("BlueprintCosmetic"))
		{
			Flags.emplace_back("FUNC_BlueprintCosmetic");
		}
		if (!Function.bVirtual && !Function.IsEvent() && !bInInterface)
		{
			Flags.emplace_back("FUNC_Final");
		}
		if (Function.bStatic)
		{
			Flags.emplace_back("FUNC_Static");
		}
		if (Function.bConst)
		{
			Flags.emplace_back("FUNC_Const");
		}
		if (HasOutParams(Function))
		{
			Flags.emplace_back("FUNC_HasOutParms");
		}
		for (const FParamDecl& Param : Function.Params)
		{
			if (Param.bHasDefault)
			{
				Flags.emplace_back("FUNC_HasDefaults");
				break;
			}
		}
		Flags.push_back(AccessFlag(Function.Access, "FUNC_"));
		return JoinFlags(Flags, "FUNC_None");
	}

	std::string ParamFlags(const FParamDecl& Param)
	{
		std::vector<std::string> Flags{"CPF_Parm"};
		if (Param.bReference)
		{
			Flags.emplace_back("CPF_OutParm");
			Flags.emplace_back("CPF_ReferenceParm");
		}
		if (Param.bConst)
		{
			Flags.emplace_back("CPF_ConstParm");
		}
		return JoinFlags(Flags, "CPF_None");
	}

	std::string ParamList(const FFunctionDecl& Function)
	{
		std::string Out;
		for (size_t Index = 0; Index < Function.Params.size(); ++Index)
		{
			Out += (Index ? ", " : "") + Function.Params[Index].DeclaredType + " " + Function.Params[Index].Name;
		}
		return Out;
	}

	// By-value parameters are the caller's own copies: they move into the parameter block and on to the body.
	std::string PassParam(const FParamDecl& Param, const std::string& Prefix)
	{
		static const std::set<std::string> Scalars = {"bool", "int8", "int16", "int32", "int64", "uint8", "uint16", "uint32", "uint64",
			"float", "double"};
		const bool bCheapCopy = Scalars.count(Param.StorageType) || EndsWith(Param.StorageType, "*") || StartsWith(Param.StorageType, "TEnumAsByte<");
		return !Param.bReference && !Param.bConst && !bCheapCopy ? "MoveTemp(" + Prefix + Param.Name + ")" : Prefix + Param.Name;
	}

	std::string PassList(const std::vector<FParamDecl>& Params, const std::string& Prefix)
	{
		std::string Out;
		for (size_t Index = 0; Index < Params.size(); ++Index)
		{
			Out += (Index ? ", " : "") + PassParam(Params[Index], Prefix);
		}
		return Out;
	}

	void OpenCondition(std::ostream& Out, const std::string& Condition)
	{
		if (!Condition.empty())
		{
			Out << "#if " << Condition << "\n";
		}
	}

	void CloseCondition(std::ostream& Out, const std::string& Condition)
	{
		if (!Condition.empty())
		{
			Out << "#endif\n";
		}
	}

	bool NeedsParms(const FFunctionDecl& Function)
	{
		return !Function.Params.empty() || !Function.ReturnType.empty();
	}

	std::string ParmsName(const std::string& ClassName, const FFunctionDecl& Function)
	{
		return "Z_Parms_" + ClassName + "_" + Function.Name;
	}

	std::string ReturnOrVoid(const FFunctionDecl& Function)
	{
		return Function.ReturnType.empty() ? "void" : Function.ReturnType;
	}

	class FWriter
	{
	public:
		FWriter(const FHeaderDecl& InHeader, const FModuleInfo& InModule, const std::string& InIncludePath, const std::string& InFileId)
			: Header(InHeader)
			, Module(InModule)
			, IncludePath(InIncludePath)
			, FileId(InFileId)
		{
		}

		FGeneratedFiles Write()
		{
			WriteHeaderPrologue();
			for (const FDelegateDecl& Delegate : Header.Delegates)
			{
				WriteDelegate(Delegate);
			}
			for (const FEnumDecl& Enum : Header.Enums)
			{
				WriteEnum(Enum);
			}
			for (const FClassDecl& Class : Header.Classes)
			{
				switch (Class.Kind)
				{
				case ETypeKind::Class:
					WriteClass(Class);
					break;
				case ETypeKind::Interface:
					WriteInterface(Class, FindNativeInterface(Class));
					break;
				case ETypeKind::NativeInterface:
					break;
				case ETypeKind::Struct:
					WriteStruct(Class);
					break;
				}
			}
			WriteRegistration();
			FGeneratedFiles Files;
			Files.Header = H.str();
			std::ostringstream Source;
			Source << "// Generated by the header tool from " << IncludePath << ". Do not edit.\n"
				   << "#include \"UObject/GeneratedCppIncludes.h\"\n"
				   << "#include \"" << IncludePath << "\"\n\n"
				   << "#pragma GCC diagnostic ignored \"-Winvalid-offsetof\"\n\n";
			for (const std::string& Referenced : ReferencedClasses)
			{
				Source << "UClass* Z_Construct_UClass_" << Referenced << "_NoRegister();\n";
			}
			Source << "\n" << Cpp.str();
			Files.Source = Source.str();
			return Files;
		}

	private:
		const FHeaderDecl& Header;
		const FModuleInfo& Module;
		std::string IncludePath;
		std::string FileId;
		std::ostringstream H;
		std::ostringstream Cpp;
		std::set<std::string> ReferencedClasses;
		std::vector<std::string> RegisteredClasses;
		std::vector<std::string> RegisteredStructs;
		std::vector<std::string> RegisteredEnums;
		std::vector<std::string> RegisteredDelegates;

		const FClassDecl* FindNativeInterface(const FClassDecl& Interface) const
		{
			for (const FClassDecl& Class : Header.Classes)
			{
				if (Class.Kind == ETypeKind::NativeInterface && ShortName(Class.Name) == ShortName(Interface.Name))
				{
					return &Class;
				}
			}
			return nullptr;
		}

		std::string ClassFuncFor(const std::string& Type)
		{
			const std::string Referenced = ReferencedClass(Type);
			if (Referenced.empty())
			{
				return "";
			}
			ReferencedClasses.insert(Referenced);
			return ", &Z_Construct_UClass_" + Referenced + "_NoRegister";
		}

		void WriteHeaderPrologue()
		{
			H << "// Generated by the header tool from " << IncludePath << ". Do not edit.\n"
			  << "#include \"UObject/ObjectMacros.h\"\n\n"
			  << "class UObject;\nclass UClass;\nclass UEnum;\nclass UScriptStruct;\nclass FObjectInitializer;\nstruct FFrame;\n"
			  << "template <typename T>\nUEnum* StaticEnum();\n\n"
			  << "#undef CURRENT_FILE_ID\n#define CURRENT_FILE_ID " << FileId << "\n\n";
		}

		void BodyMacro(const FClassDecl& Class, const std::vector<std::string>& Lines)
		{
			H << "#define " << FileId << "_" << Class.GeneratedBodyLine << "_GENERATED_BODY";
			for (const std::string& Line : Lines)
			{
				H << " \\\n\t" << Line;
			}
			H << "\n\n";
		}

		void WriteEnum(const FEnumDecl& Enum)
		{
			const std::string CppType = Enum.Form == EEnumForm::Namespaced ? Enum.Name + "::Type" : Enum.Name;
			if (Enum.Form == EEnumForm::EnumClass)
			{
				H << "enum class " << Enum.Name << " : " << Enum.UnderlyingType << ";\n";
			}
			else if (Enum.Form == EEnumForm::Namespaced)
			{
				H << "namespace " << Enum.Name << "\n{\n\tenum Type : " << Enum.UnderlyingType << ";\n}\n";
			}
			else if (!Enum.UnderlyingType.empty())
			{
				H << "enum " << Enum.Name << " : " << Enum.UnderlyingType << ";\n";
			}
			if (Enum.Form != EEnumForm::Regular || !Enum.UnderlyingType.empty())
			{
				H << "template <>\n" << Module.ApiMacro << " UEnum* StaticEnum<" << CppType << ">();\n\n";
			}
			const char* Form = Enum.Form == EEnumForm::EnumClass ? "EnumClass" : Enum.Form == EEnumForm::Namespaced ? "Namespaced" : "Regular";
			const std::string Scope = Enum.Form == EEnumForm::Regular ? "" : Enum.Name + "::";
			Cpp << "template <>\nUEnum* StaticEnum<" << CppType << ">()\n{\n"
				<< "\tstatic UEnum* const Enum = UECodeGen::ConstructNativeEnum(" << Quote(Module.PackageName) << ", "
				<< Quote(Enum.Name) << ", " << Quote(CppType) << ", UEnum::ECppForm::" << Form << ",\n\t\t{\n";
			for (const std::string& Value : Enum.Values)
			{
				Cpp << "\t\t\t{" << Quote(Value) << ", static_cast<int64>(" << Scope << Value << ")},\n";
			}
			Cpp << "\t\t});\n\treturn Enum;\n}\n\n";
			const std::string Register = "Z_Construct_UEnum_" + Module.ModuleName + "_" + Enum.Name;
			Cpp << "static UEnum* " << Register << "()\n{\n\treturn StaticEnum<" << CppType << ">();\n}\n\n";
			RegisteredEnums.push_back("&" + Register);
		}

		std::string ClassFlags(const FClassDecl& Class) const
		{
			std::vector<std::string> Flags;
			const FSpecifierList& S = Class.Specifiers;
			const std::pair<const char*, const char*> Table[] = {{"Abstract", "CLASS_Abstract"}, {"MinimalAPI", "CLASS_MinimalAPI"},
				{"Transient", "CLASS_Transient"}, {"NotPlaceable", "CLASS_NotPlaceable"}, {"EditInlineNew", "CLASS_EditInlineNew"},
				{"DefaultToInstanced", "CLASS_DefaultToInstanced"}, {"Const", "CLASS_Const"},
				{"CollapseCategories", "CLASS_CollapseCategories"}, {"HideDropdown", "CLASS_HideDropDown"},
				{"DefaultConfig", "CLASS_DefaultConfig"}, {"Config", "CLASS_Config"}};
			for (const auto& [Specifier, Flag] : Table)
			{
				if (S.Has(Specifier))
				{
					Flags.emplace_back(Flag);
				}
			}
			if (Class.Kind == ETypeKind::Interface)
			{
				Flags.emplace_back("CLASS_Interface");
				if (!S.Has("Abstract"))
				{
					Flags.emplace_back("CLASS_Abstract");
				}
			}
			if (Class.bExported)
			{
				Flags.emplace_back("CLASS_RequiredAPI");
			}
			return JoinFlags(Flags, "CLASS_None");
		}

		void WriteParms(const std::string& ClassName, const FFunctionDecl& Function)
		{
			if (NeedsParms(Function))
			{
				WriteParmsStruct(ParmsName(ClassName, Function), Function.Params, Function.ReturnType);
			}
		}

		void WriteParmsStruct(const std::string& Name, const std::vector<FParamDecl>& Params, const std::string& ReturnType)
		{
			Cpp << "struct " << Name << "\n{\n";
			for (const FParamDecl& Param : Params)
			{
				Cpp << "\t" << Param.StorageType << " " << Param.Name << "{};\n";
			}
			if (!ReturnType.empty())
			{
				Cpp << "\t" << ReturnType << " ReturnValue{};\n";
			}
			Cpp << "};\n\n";
		}

		void WriteParamRegistration(const std::string& Parms, const FParamDecl& Param, const char* Prefix = "\n\t\t\t")
		{
			Cpp << Prefix << ".Param<" << Param.StorageType << ">(" << Quote(Param.Name) << ", STRUCT_OFFSET(" << Parms << ", "
				<< Param.Name << "), " << ParamFlags(Param) << ", " << Quote(Param.DeclaredType) << ClassFuncFor(Param.StorageType) << ")";
		}

		// The signature function of a dynamic delegate, and the registration step that builds it at start-up.
		void WriteDelegate(const FDelegateDecl& Delegate)
		{
			const std::string Parms = "Z_Parms_" + Delegate.Name + "__DelegateSignature";
			const std::string Build = "Z_Build_" + Delegate.Name + "__DelegateSignature";
			const std::string Construct = "Z_Construct_UDelegateFunction_" + Delegate.Name + "__DelegateSignature";
			if (!Delegate.Params.empty())
			{
				WriteParmsStruct(Parms, Delegate.Params, "");
			}
			Cpp << "static void " << Build << "(UECodeGen::FFunctionBuilder& B)\n{\n\t(void)B;";
			for (const FParamDecl& Param : Delegate.Params)
			{
				WriteParamRegistration(Parms, Param, "\n\tB");
				Cpp << ";";
			}
			Cpp << "\n}\n\n";
			Cpp << "UFunction* " << Construct << "()\n{\n\tstatic UFunction* const Signature = UECodeGen::ConstructDelegateSignature({"
				<< Quote(Module.PackageName) << ", " << Quote(ShortName(Delegate.Name) + "__DelegateSignature") << ", FUNC_Public | FUNC_Delegate"
				<< (Delegate.bMulticast ? " | FUNC_MulticastDelegate" : "") << ", "
				<< (Delegate.Params.empty() ? "0, 1" : "static_cast<int32>(sizeof(" + Parms + ")), static_cast<int32>(alignof(" + Parms + "))")
				<< ", &" << Build << "});\n\treturn Signature;\n}\n\n";
			RegisteredDelegates.push_back("&" + Construct);
		}

		void WriteFunctionRegistration(const std::string& ClassName, const FFunctionDecl& Function, const std::string& Thunk, bool bInInterface)
		{
			const std::string Parms = ParmsName(ClassName, Function);
			const bool bParms = NeedsParms(Function);
			OpenCondition(Cpp, Function.Condition);
			Cpp << "\t\tB.Function(" << Quote(Function.Name) << ", " << FunctionFlags(Function, bInInterface) << ", "
				<< (Function.IsImplementableEvent() ? "nullptr" : Thunk) << ", "
				<< (bParms ? "static_cast<int32>(sizeof(" + Parms + ")), static_cast<int32>(alignof(" + Parms + "))" : "0, 1")
				<< ")";
			for (const FParamDecl& Param : Function.Params)
			{
				WriteParamRegistration(Parms, Param);
			}
			if (!Function.ReturnType.empty())
			{
				Cpp << "\n\t\t\t.Param<" << Function.ReturnType << ">(TEXT(\"ReturnValue\"), STRUCT_OFFSET(" << Parms
					<< ", ReturnValue), CPF_Parm | CPF_OutParm | CPF_ReturnParm, " << Quote(Function.ReturnType)
					<< ClassFuncFor(Function.ReturnType) << ")";
			}
			for (const auto& [Key, Value] : Function.Specifiers.Meta)
			{
				Cpp << "\n\t\t\t.MetaData(" << Quote(Key) << ", " << Quote(Value) << ")";
			}
			if (const FSpecifier* Category = Function.Specifiers.Find("Category"))
			{
				Cpp << "\n\t\t\t.MetaData(TEXT(\"Category\"), " << Quote(Category->Value) << ")";
			}
			Cpp << ";\n";
			CloseCondition(Cpp, Function.Condition);
		}

		// Calls the native body from the parameter block.
		void WriteThunk(const std::string& ClassName, const FFunctionDecl& Function, const std::string& Target)
		{
			const std::string Parms = ParmsName(ClassName, Function);
			Cpp << "DEFINE_FUNCTION(" << ClassName << "::exec" << Function.Name << ")\n{\n\t(void)Stack;\n\t(void)RESULT_PARAM;\n";
			if (NeedsParms(Function))
			{
				Cpp << "\tauto& Parms = *static_cast<" << Parms << "*>(Stack.Locals);\n";
			}
			const std::string Body = Function.IsNativeEvent() ? Function.Name + "_Implementation" : Function.Name;
			std::string Call;
			if (Function.bStatic)
			{
				Cpp << "\t(void)Context;\n";
				Call = "ThisClass::" + Body + "(" + PassList(Function.Params, "Parms.") + ")";
			}
			else
			{
				Call = Target + "->" + Body + "(" + PassList(Function.Params, "Parms.") + ")";
			}
			Cpp << "\t" << (Function.ReturnType.empty() ? "" : "Parms.ReturnValue = ") << Call << ";\n}\n\n";
		}

		// Raises a Blueprint event on this object: content's implementation if it has one, else the native body.
		// The function is resolved once per class; without content's implementation a native event calls its
		// body directly, and otherwise the arguments move into the parameter block and the result out of it.
		void WriteEventWrapper(const std::string& ClassName, const FFunctionDecl& Function)
		{
			const std::string Suffix = ClassName + "_" + Function.Name;
			Cpp << ReturnOrVoid(Function) << " " << ClassName << "::" << Function.Name << "(" << ParamList(Function) << ")"
				<< (Function.bConst ? " const" : "") << "\n{\n";
			const std::string Self = Function.bConst ? "const_cast<" + ClassName + "*>(this)" : "this";
			Cpp << "\tUFunction* const Func = CALL_" << Suffix << ".Find(GetClass());\n"
				<< "\tcheckf(Func, TEXT(\"%s has no function " << Function.Name << "\"), *GetFullName());\n";
			if (Function.IsNativeEvent())
			{
				Cpp << "\tif (!Func->HasScriptBody() && !HasAnyFlags(RF_FinishDestroyed))\n\t{\n\t\t"
					<< (Function.ReturnType.empty() ? "" : "return ") << Function.Name << "_Implementation(" << PassList(Function.Params, "")
					<< ");\n" << (Function.ReturnType.empty() ? "\t\treturn;\n" : "") << "\t}\n";
			}
			if (NeedsParms(Function))
			{
				Cpp << "\t" << ParmsName(ClassName, Function) << " Parms{" << PassList(Function.Params, "") << "};\n";
				Cpp << "\t" << Self << "->ProcessEvent(Func, &Parms);\n";
				WriteCopyBack(Function, "\t");
				if (!Function.ReturnType.empty())
				{
					Cpp << "\treturn MoveTemp(Parms.ReturnValue);\n";
				}
			}
			else
			{
				Cpp << "\t" << Self << "->ProcessEvent(Func, nullptr);\n";
			}
			Cpp << "}\n\n";
		}

		void WriteCopyBack(const FFunctionDecl& Function, const char* Indent)
		{
			for (const FParamDecl& Param : Function.Params)
			{
				if (Param.bReference && !Param.bConst)
				{
					Cpp << Indent << Param.Name << " = MoveTemp(Parms." << Param.Name << ");\n";
				}
			}
		}

		void WriteEventNames(const std::string& OwnerName, const std::vector<FFunctionDecl>& Functions)
		{
			for (const FFunctionDecl& Function : Functions)
			{
				if (Function.IsEvent())
				{
					Cpp << "static FFunctionCallSite CALL_" << OwnerName << "_" << Function.Name << "(TEXT(\"" << Function.Name << "\"));\n";
				}
			}
		}

		std::vector<std::string> CommonBody(const FClassDecl& Class)
		{
			return {"private:", "friend struct Z_Construct_UClass_" + Class.Name + "_Statics;", "public:",
				"using Super = " + Class.SuperName + ";", "using ThisClass = " + Class.Name + ";", "static UClass* StaticClass();",
				"static void __DefaultConstructor(const FObjectInitializer& Initializer);"};
		}

		void WriteStaticClass(const FClassDecl& Class, const FClassDecl* Native)
		{
			const FSpecifier* Config = Class.Specifiers.Find("config");
			Cpp << "void " << Class.Name << "::__DefaultConstructor(const FObjectInitializer& Initializer)\n{\n"
				<< "\tnew (Initializer.GetObj()) " << Class.Name << (Class.bObjectInitializerConstructor ? "(Initializer)" : "") << ";\n}\n\n";
			Cpp << "struct Z_Construct_UClass_" << Class.Name << "_Statics\n{\n\tstatic void Build(UECodeGen::FClassBuilder& B)\n\t{\n"
				<< "\t\t(void)B;\n";
			for (const FPropertyDecl& Property : Class.Properties)
			{
				WriteProperty(Class.Name, Property);
			}
			const FClassDecl& FunctionOwner = Native ? *Native : Class;
			for (const FFunctionDecl& Function : FunctionOwner.Functions)
			{
				WriteFunctionRegistration(FunctionOwner.Name, Function, "&" + FunctionOwner.Name + "::exec" + Function.Name, Native != nullptr);
			}
			for (const std::string& Interface : Class.NativeInterfaces)
			{
				Cpp << "\t\tB.Interface(&U" << ShortName(Interface) << "::StaticClass, UECodeGen::InterfaceOffset<" << Class.Name << ", "
					<< Interface << ">());\n";
			}
			for (const auto& [Key, Value] : Class.Specifiers.Meta)
			{
				Cpp << "\t\tB.MetaData(" << Quote(Key) << ", " << Quote(Value) << ");\n";
			}
			Cpp << "\t}\n};\n\n";
			Cpp << "UClass* " << Class.Name << "::StaticClass()\n{\n\tstatic UClass* const Class = UECodeGen::ConstructNativeClass({"
				<< Quote(Module.PackageName) << ", " << Quote(ShortName(Class.Name)) << ", &" << Class.SuperName << "::StaticClass, "
				<< "static_cast<int32>(sizeof(" << Class.Name << ")), static_cast<int32>(alignof(" << Class.Name << ")), "
				<< ClassFlags(Class) << ", " << (Config ? Quote(Config->Value) : "nullptr") << ", &" << Class.Name
				<< "::__DefaultConstructor, &Z_Construct_UClass_" << Class.Name << "_Statics::Build});\n\treturn Class;\n}\n\n";
			Cpp << "UClass* Z_Construct_UClass_" << Class.Name << "_NoRegister()\n{\n\treturn " << Class.Name << "::StaticClass();\n}\n\n";
			RegisteredClasses.push_back("&" + Class.Name + "::StaticClass");
		}

		// Under the member's own condition, so that the reflection matches whichever way the macro is set.
		void WriteProperty(const std::string& Owner, const FPropertyDecl& Property)
		{
			OpenCondition(Cpp, Property.Condition);
			Cpp << "\t\tB.Property<decltype(" << Owner << "::" << Property.Name << ")>(" << Quote(Property.Name)
				<< ", STRUCT_OFFSET(" << Owner << ", " << Property.Name << "), " << PropertyFlags(Property) << ", "
				<< Quote(Property.Type) << ClassFuncFor(Property.Type) << ")";
			WritePropertyMeta(Property);
			Cpp << ";\n";
			CloseCondition(Cpp, Property.Condition);
		}

		void WritePropertyMeta(const FPropertyDecl& Property)
		{
			bool bAny = false;
			auto Open = [&] {
				if (!bAny)
				{
					Cpp << "\n\t\t\t";
					bAny = true;
				}
			};
			for (const auto& [Key, Value] : Property.Specifiers.Meta)
			{
				Open();
				Cpp << ".SetMetaData(FName(" << Quote(Key) << "), FString(" << Quote(Value) << "))";
			}
			(void)Open;
		}

		void WriteClass(const FClassDecl& Class)
		{
			std::vector<std::string> Body = CommonBody(Class);
			for (const FFunctionDecl& Function : Class.Functions)
			{
				if (!Function.IsImplementableEvent())
				{
					Body.push_back("DECLARE_FUNCTION(exec" + Function.Name + ");");
				}
				if (Function.IsNativeEvent() && !Class.Declares(Function.Name + "_Implementation"))
				{
					Body.push_back(std::string(Function.bStatic ? "static " : "virtual ") + ReturnOrVoid(Function) + " " + Function.Name +
						"_Implementation(" + ParamList(Function) + ")" + (Function.bConst ? " const" : "") + ";");
				}
			}
			if (!Class.NativeInterfaces.empty())
			{
				Body.push_back("UObject* _getUObject() const override { return const_cast<" + Class.Name + "*>(this); }");
			}
			Body.push_back("private:");
			BodyMacro(Class, Body);

			WriteEventNames(Class.Name, Class.Functions);
			for (const FFunctionDecl& Function : Class.Functions)
			{
				OpenCondition(Cpp, Function.Condition);
				WriteParms(Class.Name, Function);
				if (!Function.IsImplementableEvent())
				{
					WriteThunk(Class.Name, Function, "static_cast<ThisClass*>(Context)");
				}
				if (Function.IsEvent())
				{
					WriteEventWrapper(Class.Name, Function);
				}
				CloseCondition(Cpp, Function.Condition);
			}
			WriteStaticClass(Class, nullptr);
		}

		void WriteInterface(const FClassDecl& Interface, const FClassDecl* Native)
		{
			if (!Native)
			{
				return;
			}
			std::vector<std::string> UBody = CommonBody(Interface);
			UBody.push_back("private:");
			BodyMacro(Interface, UBody);

			std::vector<std::string> IBody{"public:"};
			for (const FFunctionDecl& Function : Native->Functions)
			{
				if (Function.IsNativeEvent() && !Native->Declares(Function.Name + "_Implementation"))
				{
					std::string Unused;
					for (const FParamDecl& Param : Function.Params)
					{
						Unused += "(void)" + Param.Name + "; ";
					}
					IBody.push_back("virtual " + ReturnOrVoid(Function) + " " + Function.Name + "_Implementation(" + ParamList(Function) +
						")" + (Function.bConst ? " const" : "") + " { " + Unused + (Function.ReturnType.empty() ? "}" : "return {}; }"));
				}
				IBody.push_back("static " + ReturnOrVoid(Function) + " Execute_" + Function.Name + "(" +
					(Function.bConst ? "const UObject* O" : "UObject* O") + (Function.Params.empty() ? "" : ", ") + ParamList(Function) + ");");
				if (Function.IsNativeEvent())
				{
					IBody.push_back("DECLARE_FUNCTION(exec" + Function.Name + ");");
				}
			}
			IBody.insert(IBody.end(), {"protected:", "virtual ~" + Native->Name + "() {}", "public:",
				"typedef " + Interface.Name + " UClassType;", "typedef " + Native->Name + " ThisClass;",
				"virtual UObject* _getUObject() const { checkf(false, TEXT(\"_getUObject of a class that does not implement " +
					Native->Name + " natively\")); return nullptr; }",
				"private:"});
			BodyMacro(*Native, IBody);

			WriteEventNames(Interface.Name, Native->Functions);
			for (const FFunctionDecl& Function : Native->Functions)
			{
				WriteParms(Native->Name, Function);
				const std::string NativeCast = "static_cast<" + Native->Name + "*>(Context->GetNativeInterfaceAddress(" + Interface.Name +
					"::StaticClass()))";
				if (Function.IsNativeEvent())
				{
					const std::string Parms = ParmsName(Native->Name, Function);
					Cpp << "DEFINE_FUNCTION(" << Native->Name << "::exec" << Function.Name << ")\n{\n\t(void)Stack;\n\t(void)RESULT_PARAM;\n";
					if (NeedsParms(Function))
					{
						Cpp << "\tauto& Parms = *static_cast<" << Parms << "*>(Stack.Locals);\n";
					}
					Cpp << "\tif (" << Native->Name << "* Native = " << NativeCast << ")\n\t{\n\t\t"
						<< (Function.ReturnType.empty() ? "" : "Parms.ReturnValue = ") << "Native->" << Function.Name << "_Implementation("
						<< PassList(Function.Params, "Parms.") << ");\n\t}\n}\n\n";
				}
				WriteExecute(Interface, *Native, Function);
			}
			WriteStaticClass(Interface, Native);
		}

		// As the class event wrapper, on any object: through content's implementation when the object's class
		// has one, else straight to the native interface's body.
		void WriteExecute(const FClassDecl& Interface, const FClassDecl& Native, const FFunctionDecl& Function)
		{
			const std::string Suffix = Interface.Name + "_" + Function.Name;
			const char* Default = Function.ReturnType.empty() ? "\treturn;\n" : "\treturn {};\n";
			Cpp << ReturnOrVoid(Function) << " " << Native.Name << "::Execute_" << Function.Name << "("
				<< (Function.bConst ? "const UObject* O" : "UObject* O") << (Function.Params.empty() ? "" : ", ") << ParamList(Function)
				<< ")\n{\n\tcheck(O != nullptr);\n\tUObject* Object = const_cast<UObject*>(O);\n"
				<< "\tUFunction* const Func = CALL_" << Suffix << ".Find(Object->GetClass());\n";
			if (Function.IsNativeEvent())
			{
				Cpp << "\tif (!Func || (!Func->HasScriptBody() && !Object->HasAnyFlags(RF_FinishDestroyed)))\n\t{\n"
					<< "\t\tif (" << Native.Name << "* Native = static_cast<" << Native.Name << "*>(CALL_" << Suffix << ".FindNativeInterface(Object, &"
					<< Interface.Name << "::StaticClass)))\n\t\t{\n\t\t\t" << (Function.ReturnType.empty() ? "" : "return ")
					<< "Native->" << Function.Name << "_Implementation(" << PassList(Function.Params, "") << ");\n\t\t}\n\t"
					<< Default << "\t}\n";
			}
			else
			{
				Cpp << "\tif (!Func)\n\t{\n\t" << Default << "\t}\n";
			}
			if (NeedsParms(Function))
			{
				Cpp << "\t" << ParmsName(Native.Name, Function) << " Parms{" << PassList(Function.Params, "") << "};\n"
					<< "\tObject->ProcessEvent(Func, &Parms);\n";
				WriteCopyBack(Function, "\t");
				if (!Function.ReturnType.empty())
				{
					Cpp << "\treturn MoveTemp(Parms.ReturnValue);\n";
				}
			}
			else
			{
				Cpp << "\tObject->ProcessEvent(Func, nullptr);\n";
			}
			Cpp << "}\n\n";
		}

		void WriteStruct(const FClassDecl& Struct)
		{
			BodyMacro(Struct, {"friend struct Z_Construct_UScriptStruct_" + Struct.Name + "_Statics;", "static UScriptStruct* StaticStruct();"});
			Cpp << "struct Z_Construct_UScriptStruct_" << Struct.Name << "_Statics\n{\n\tstatic void Build(UECodeGen::FStructBuilder& B)\n\t{\n"
				<< "\t\t(void)B;\n";
			for (const FPropertyDecl& Property : Struct.Properties)
			{
				WriteProperty(Struct.Name, Property);
			}
			Cpp << "\t}\n};\n\n";
			Cpp << "UScriptStruct* " << Struct.Name << "::StaticStruct()\n{\n\tstatic UScriptStruct* const Struct = UECodeGen::ConstructNativeStruct("
				<< Quote(Module.PackageName) << ", " << Quote(ShortName(Struct.Name)) << ", "
				<< (Struct.SuperName.empty() ? "nullptr" : "&" + Struct.SuperName + "::StaticStruct") << ", GetPropertyValueOps<" << Struct.Name
				<< ">(), &Z_Construct_UScriptStruct_" << Struct.Name << "_Statics::Build);\n\treturn Struct;\n}\n\n";
			RegisteredStructs.push_back("&" + Struct.Name + "::StaticStruct");
		}

		static std::string List(const std::vector<std::string>& Items)
		{
			std::string Out = "{";
			for (size_t Index = 0; Index < Items.size(); ++Index)
			{
				Out += (Index ? ", " : "") + Items[Index];
			}
			return Out + "}";
		}

		void WriteRegistration()
		{
			if (RegisteredClasses.empty() && RegisteredStructs.empty() && RegisteredEnums.empty() && RegisteredDelegates.empty())
			{
				return;
			}
			Cpp << "static UECodeGen::FRegisterCompiledInInfo Z_CompiledInDeferFile_" << FileId << "(" << Quote(Module.PackageName) << ",\n\t"
				<< List(RegisteredClasses) << ",\n\t" << List(RegisteredStructs) << ",\n\t" << List(RegisteredEnums);
			if (!RegisteredDelegates.empty())
			{
				Cpp << ",\n\t" << List(RegisteredDelegates);
			}
			Cpp << ");\n";
		}
	};
}

FGeneratedFiles WriteGenerated(const FHeaderDecl& Header, const FModuleInfo& Module, const std::string& IncludePath, const std::string& FileId)
{
	FWriter Writer(Header, Module, IncludePath, FileId);
	return Writer.Write();
}
