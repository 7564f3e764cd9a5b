program RecordSizes;
uses SysUtils;

// SizeOf of records as a 64-bit program lays them out: plain records align
// each field to its own size (records and arrays to their widest part),
// packed ones leave no gaps.
type
  TColor = (Red, Green, Blue);
  TSmallSet = set of 0..7;
  TWordSet = set of 0..15;
  TMidSet = set of 0..31;
  TCharSet = set of Char;
  TLetters = set of 'a'..'z';
  TFiveBytes = set of 0..39;
  TThreeBytes = set of 8..31;
  TSevenBytes = set of 200..255;
  TByteInt = record b: Byte; i: Integer; end;
  TByteIntWord = record b: Byte; i: Integer; w: Word; end;
  TPackedByteIntWord = packed record b: Byte; i: Integer; w: Word; end;
  TByteWord = record b: Byte; w: Word; end;
  TByteInt64 = record b: Byte; i: Int64; end;
  TPackedByteInt64 = packed record b: Byte; i: Int64; end;
  TByteDouble = record b: Byte; d: Double; end;
  TByteSingle = record b: Byte; s: Single; end;
  TCharBool = record c: Char; b: Boolean; end;
  TByteString = record b: Byte; s: String; end;
  TPackedByteString = packed record b: Byte; s: String; end;
  TNested = record b: Byte; inner: TByteInt; end;
  TNestedPacked = record b: Byte; inner: TPackedByteIntWord; end;
  TPackedNested = packed record b: Byte; inner: TByteInt; end;
  TByteArray = record b: Byte; a: array[0..2] of Word; end;
  TPackedByteArray = packed record b: Byte; a: array[0..2] of Word; end;
  TBytes3 = record a: array[1..3] of Byte; end;
  TByteSet = record b: Byte; s: TWordSet; end;
  TByteMidSet = record b: Byte; s: TMidSet; end;
  TPackedByteCharSet = packed record b: Byte; s: TCharSet; end;
  TByteLetters = record b: Byte; s: TLetters; end;
  TByteThreeBytes = record b: Byte; s: TThreeBytes; end;
  TByteExtended = record b: Byte; e: Extended; end;
  TExtendedByte = record e: Extended; b: Byte; end;
  TPackedByteExtended = packed record b: Byte; e: Extended; end;
  TByteExtendeds = record b: Byte; a: array[0..1] of Extended; end;
  TByteWideChar = record b: Byte; w: WideChar; end;
  TByteProc = record b: Byte; p: procedure; end;
  TByteMethod = record b: Byte; m: procedure of object; end;
  TByteDate = record b: Byte; d: TDateTime; end;
  TPackedOfPlain = packed array[0..1] of TByteExtended;
  TByteEnum = record b: Byte; c: TColor; end;
  TWordByte = record w: Word; b: Byte; end;
  TInt64Byte = record i: Int64; b: Byte; end;
  TPackedInt64Byte = packed record i: Int64; b: Byte; end;
  TByteCurrency = record b: Byte; c: Currency; end;
  TByteObject = record b: Byte; o: TObject; end;
  TByteVariant = record b: Byte; v: Variant; end;
  TVariantPart = record
    b: Byte;
    case Integer of
      0: (i: Integer);
      1: (d: Double);
  end;
  TPackedVariantPart = packed record
    b: Byte;
    case Integer of
      0: (i: Integer);
      1: (d: Double);
  end;
  TRecArray = array[0..2] of TByteIntWord;
  TPackedRecArray = packed array[0..2] of TPackedByteIntWord;
  TPackedWords = packed array[0..2] of Word;
  TByteWords = record b: Byte; a: packed array[0..2] of Word; end;

procedure Show(const name: String; size: Integer);
begin
  Writeln(name + ' ' + IntToStr(size));
end;

begin
  Show('TByteInt', SizeOf(TByteInt));
  Show('TByteIntWord', SizeOf(TByteIntWord));
  Show('TPackedByteIntWord', SizeOf(TPackedByteIntWord));
  Show('TByteWord', SizeOf(TByteWord));
  Show('TByteInt64', SizeOf(TByteInt64));
  Show('TPackedByteInt64', SizeOf(TPackedByteInt64));
  Show('TByteDouble', SizeOf(TByteDouble));
  Show('TByteSingle', SizeOf(TByteSingle));
  Show('TCharBool', SizeOf(TCharBool));
  Show('TByteString', SizeOf(TByteString));
  Show('TPackedByteString', SizeOf(TPackedByteString));
  Show('TNested', SizeOf(TNested));
  Show('TNestedPacked', SizeOf(TNestedPacked));
  Show('TPackedNested', SizeOf(TPackedNested));
  Show('TByteArray', SizeOf(TByteArray));
  Show('TPackedByteArray', SizeOf(TPackedByteArray));
  Show('TBytes3', SizeOf(TBytes3));
  Show('TSmallSet', SizeOf(TSmallSet));
  Show('TWordSet', SizeOf(TWordSet));
  Show('TMidSet', SizeOf(TMidSet));
  Show('TCharSet', SizeOf(TCharSet));
  Show('TByteSet', SizeOf(TByteSet));
  Show('TByteMidSet', SizeOf(TByteMidSet));
  Show('TPackedByteCharSet', SizeOf(TPackedByteCharSet));
  Show('TLetters', SizeOf(TLetters));
  Show('TFiveBytes', SizeOf(TFiveBytes));
  Show('TThreeBytes', SizeOf(TThreeBytes));
  Show('TSevenBytes', SizeOf(TSevenBytes));
  Show('TByteLetters', SizeOf(TByteLetters));
  Show('TByteThreeBytes', SizeOf(TByteThreeBytes));
  Show('Extended', SizeOf(Extended));
  Show('TByteExtended', SizeOf(TByteExtended));
  Show('TExtendedByte', SizeOf(TExtendedByte));
  Show('TPackedByteExtended', SizeOf(TPackedByteExtended));
  Show('TByteExtendeds', SizeOf(TByteExtendeds));
  Show('TByteWideChar', SizeOf(TByteWideChar));
  Show('TByteProc', SizeOf(TByteProc));
  Show('TByteMethod', SizeOf(TByteMethod));
  Show('TByteDate', SizeOf(TByteDate));
  Show('TPackedOfPlain', SizeOf(TPackedOfPlain));
  Show('TByteEnum', SizeOf(TByteEnum));
  Show('TWordByte', SizeOf(TWordByte));
  Show('TInt64Byte', SizeOf(TInt64Byte));
  Show('TPackedInt64Byte', SizeOf(TPackedInt64Byte));
  Show('TByteCurrency', SizeOf(TByteCurrency));
  Show('TByteObject', SizeOf(TByteObject));
  Show('TByteVariant', SizeOf(TByteVariant));
  Show('TVariantPart', SizeOf(TVariantPart));
  Show('TPackedVariantPart', SizeOf(TPackedVariantPart));
  Show('TRecArray', SizeOf(TRecArray));
  Show('TPackedRecArray', SizeOf(TPackedRecArray));
  Show('TPackedWords', SizeOf(TPackedWords));
  Show('TByteWords', SizeOf(TByteWords));
end.
