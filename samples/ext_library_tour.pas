{ A tour of the extension library: a formula, masked Base64, a hash,
  a cipher round trip and a system query. Run it in the script window
  or with: vantrix --run samples/ext_library_tour.pas }
var
  hashHex, hashBase64, encoded, sealed, opened: String;
begin
  Writeln('1+2*3 = ' + FloatToStr(DoCalcExpression('1+2*3')));

  encoded := Base64Encode('Vantrix');
  Writeln('Base64: ' + encoded + ' -> ' + Base64Decode(encoded));

  CalcHashString('THash_SHA256', 'Vantrix', hashHex, hashBase64);
  Writeln('SHA-256: ' + hashHex);

  sealed := EncryptString('TCipher_Rijndael', 'pass phrase', 'round trip');
  opened := DecryptString('TCipher_Rijndael', 'pass phrase', sealed);
  Writeln('Cipher: ' + opened + ' (' + IntToStr(Length(sealed)) + ' bytes sealed)');

  Writeln('OS: ' + GetWMIString('', 'Win32_OperatingSystem', 'Caption'));
end.
